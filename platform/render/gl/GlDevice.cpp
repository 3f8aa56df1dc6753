/*
 * Makes the surface and blade programs current and sends them their view, lighting and per-draw
 * values. UseSurface only records the view and raises a serial; SetSurface compares that serial
 * with the variant's own, so each variant receives a view once. UseBlades switches programs
 * outside this bookkeeping and therefore marks the current surface variant as unknown. Draw counts
 * are kept here too, along with the early handover of draws on software rasterisers.
 */
#include "platform/render/gl/GlDevice.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {
// Both arrays go whole, kGlMaxLights entries each, starting from the address of the first element.
// This relies on Vector3 being three packed floats.
void SetLighting(int dir, int color, int count, int ambient, const GlLighting& lighting) {
    glUniform3fv(dir, kGlMaxLights, glm::value_ptr(lighting.direction[0]));
    glUniform3fv(color, kGlMaxLights, glm::value_ptr(lighting.color[0]));
    glUniform1i(count, lighting.count);
    glUniform3fv(ambient, 1, glm::value_ptr(lighting.ambient));
}
} // namespace

GlDevice::GlDevice(std::unique_ptr<GlShaders> shaders) : shaders_(std::move(shaders)) {
    // glGetString needs a current context and returns null on an error; the driver then counts as
    // hardware.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software_ = renderer && IsSoftwareRenderer(renderer);
}

bool GlDevice::IsSoftwareRenderer(std::string_view renderer) noexcept {
    for (const std::string_view name : {"llvmpipe", "softpipe", "SwiftShader"}) {
        // The name may stand anywhere in the string, but its letter case must match.
        if (renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

// A scale of (2, 1, 1) turns into (0.5, 1, 1) for normals, which keeps them square to the
// stretched surface. The result can change a normal's length, and the matrix must be invertible.
glm::mat3 GlDevice::NormalMatrix(const Matrix4& model) {
    return glm::transpose(glm::inverse(glm::mat3(model)));
}

unsigned GlDevice::SurfaceVariant(const GlSurfaceDraw& draw) const noexcept {
    unsigned variant = 0;
    if (draw.instanced) variant |= kSurfaceInstanced;
    if (draw.lit) variant |= kSurfaceLit;
    // No texture, or the white stand-in for none: the colour alone, without a texture read.
    if (draw.mainTexture && draw.mainTexture != textures_.white()) variant |= kSurfaceTextured;
    if (draw.maskMix > 0) variant |= kSurfaceMasked;
    return variant;
}

void GlDevice::UseSurface(const Matrix4& viewProj, const GlLighting& lighting) {
    surfaceView_ = viewProj;
    surfaceLighting_ = lighting;
    // Each variant takes the view when it is first used under it; another program may be
    // current now, so the next draw makes its own current again.
    ++surfaceViewSerial_;
    surfaceNow_ = kGlSurfaceVariants;
}

void GlDevice::SetSurface(const GlSurfaceDraw& draw) {
    const unsigned variant = SurfaceVariant(draw);
    const GlSurfaceUniforms& u = shaders_->surfaceUniforms(variant);
    if (variant != surfaceNow_) {
        shaders_->surface(variant).Use();
        surfaceNow_ = variant;
        // A program keeps its uniforms while another is current, so an equal serial means this
        // variant already holds the view. The serials start at 0 and the first UseSurface raises
        // the view's to 1, so a variant's first use sends it.
        if (surfaceSerials_[variant] != surfaceViewSerial_) {
            surfaceSerials_[variant] = surfaceViewSerial_;
            glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(surfaceView_));
            // Being lit is part of the variant, so a lit variant gets its lights whenever it gets
            // a view.
            if (draw.lit) SetLighting(u.lightDir, u.lightColor, u.lightCount, u.ambient, surfaceLighting_);
        }
    }
    if (!draw.instanced) {
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(draw.model));
        if (draw.lit)
            glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(NormalMatrix(draw.model)));
    }
    glUniform4f(u.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
    if (variant & kSurfaceTextured) {
        glActiveTexture(GL_TEXTURE0 + kUnitMain);
        glBindTexture(GL_TEXTURE_2D, draw.mainTexture);
    }
    if (variant & kSurfaceMasked) {
        glUniform1f(u.maskMix, draw.maskMix);
        glUniform4f(u.maskColor, draw.maskColor.r, draw.maskColor.g, draw.maskColor.b, draw.maskColor.a);
        glActiveTexture(GL_TEXTURE0 + kUnitMask);
        // Black has no red, so a missing mask blends nothing toward maskColor.
        glBindTexture(GL_TEXTURE_2D, draw.mask ? draw.mask : textures_.black());
        glActiveTexture(GL_TEXTURE0 + kUnitMain);
    }
}

// Blade variants keep no serial: view, lights and time are sent on every call.
void GlDevice::UseBlades(const Matrix4& viewProj, const GlLighting& lighting, float time, int variant) {
    const GlBladeUniforms& u = shaders_->bladeUniforms(variant);
    shaders_->blades(variant).Use();
    surfaceNow_ = kGlSurfaceVariants; // the next surface draw makes its variant current again
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    SetLighting(u.lightDir, u.lightColor, u.lightCount, u.ambient, lighting);
    glUniform1f(u.time, time);
}

void GlDevice::CountDraw() {
    ++drawCalls_;
    // The flush follows the draw being counted, so that draw is among the commands handed over.
    if (handOverEachDraw_) glFlush();
}

void GlDevice::Sweep() {
    textures_.Sweep();
    meshes_.Sweep();
    bladeFields_.Sweep();
}

} // namespace platform
