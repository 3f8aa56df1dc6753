/*
 * Turns blade fields into a list of index ranges for one view and sends them to GL. Begin stores
 * the view and empties the lists, Add appends one look per field and the runs of its tiles, and
 * Draw sorts the runs by distance and walks them, resending mostly the state that changed since
 * the run before. A run holds a pointer to its field, so fields must stay in place from Add until
 * Draw. Draw leaves the queue filled; Begin is what empties it.
 */
#include "platform/render/gl/GlBladeQueue.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Texture.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlFrustum.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {

// The blade program's lighting of a surface facing `up`, as it works it out per corner.
Vector3 Shade(const GlLighting& lighting, const Vector3& up) {
    Vector3 shade = lighting.ambient;
    // Light directions point the way the light travels, hence the minus. A light behind the
    // surface is held at 0 so that it cannot darken the sum.
    for (int i = 0; i < lighting.count; ++i)
        shade += lighting.color[i] * std::max(glm::dot(up, -lighting.direction[i]), 0.0f);
    return shade;
}

} // namespace

void GlBladeQueue::Begin(const Matrix4& viewProj, const Vector3& eye) {
    viewProj_ = viewProj;
    eye_ = eye;
    looks_.clear();
    runs_.clear();
}

bool GlBladeQueue::PaintedOver(const GlBladeTile& tile, const Texture& mask) noexcept {
    const float w = static_cast<float>(mask.width()), h = static_cast<float>(mask.height());
    // With a mask 64 texels wide, uvMin.x 0.25 and uvMax.x 0.5 give x0 = 15 and x1 = 33. A
    // rectangle starting at 0 gives -1, so BlockMinimum is handed indices outside the texture.
    const int x0 = static_cast<int>(std::floor(tile.uvMin.x * w)) - 1;
    const int y0 = static_cast<int>(std::floor(tile.uvMin.y * h)) - 1;
    const int x1 = static_cast<int>(std::floor(tile.uvMax.x * w)) + 1;
    const int y1 = static_cast<int>(std::floor(tile.uvMax.y * h)) + 1;
    // The lowest texel decides: a single one under the threshold keeps the whole tile.
    return mask.BlockMinimum(x0, y0, x1, y1) >= Texture::ToByte(kBladeGoneAt);
}

void GlBladeQueue::Add(const GlBladeField& field, const GlBladeLook& look) {
    if (field.blades == 0 || look.height <= 0) return;
    const int lookIndex = static_cast<int>(looks_.size());
    // Runs refer to the look by index, as the vector may move its elements when it grows.
    looks_.push_back(look);
    // Blades lean and stand up to about 1.5 heights from their root, in any direction.
    const float grow = look.height * 1.5f;
    // The run that the next tile may extend. It points into runs_, so it is set again after each
    // push_back, which can move the elements.
    Run* open = nullptr;
    for (const GlBladeTile& tile : field.tiles) {
        const Bounds box = tile.bounds.Transformed(look.model);
        if (!InFrustum(viewProj_, box.min() - grow, box.max() + grow) ||
            (look.mask && PaintedOver(tile, *look.mask))) {
            // The skipped tile's indices lie between those of its neighbours, so the run has to
            // end here.
            open = nullptr;
            continue;
        }
        const float distance = glm::distance(eye_, box.center);
        const int level = GlBladeFields::LevelAt(distance);
        const auto l = static_cast<std::size_t>(level);
        // A run with first 0 and count 90 takes in a tile of the same level whose indices start at
        // 90. It keeps the distance of its nearest tile, which is what Draw sorts by.
        if (open && open->level == level && open->first + open->count == tile.first[l]) {
            open->count += tile.count[l];
            open->distance = std::min(open->distance, distance);
            continue;
        }
        runs_.push_back({&field, lookIndex, level, tile.first[l], tile.count[l], distance});
        open = &runs_.back();
    }
}

int GlBladeQueue::Variant(const GlBladeField& field, const GlBladeLook& look) noexcept {
    // A mask whose channel 0 sums to zero counts as unpainted and gets the variant without the
    // mask.
    const bool painted = look.mask && look.mask->ChannelSum(0) > 0;
    return (field.flat ? 0 : kBladeCurved) | (painted ? kBladeMasked : 0);
}

int GlBladeQueue::Draw(const GlLighting& lighting, float time) {
    if (runs_.empty()) return 0;

    // Sorting moves the runs but not the looks, so the look indices stay valid. Runs at equal
    // distance keep the order they were queued in.
    std::stable_sort(runs_.begin(), runs_.end(),
                     [](const Run& a, const Run& b) { return a.distance < b.distance; });
    glDisable(GL_CULL_FACE); // a blade shows both its sides
    glActiveTexture(GL_TEXTURE0 + kUnitMask);
    int blades = 0, lookNow = -1, variantNow = -1;
    const GlBladeField* fieldNow = nullptr;
    const GlBladeField* litNow = nullptr;
    for (const Run& run : runs_) {
        const GlBladeLook& look = looks_[static_cast<std::size_t>(run.look)];
        const GlBladeField& field = *run.field;
        const int variant = Variant(field, look);
        if (variant != variantNow) {
            device_.UseBlades(viewProj_, lighting, time, variant);
            variantNow = variant;
            // Uniform values belong to one program, so the look's values must be sent to the newly
            // current one.
            lookNow = -1;
        }
        const GlBladeUniforms& u = device_.shaders().bladeUniforms(variant);
        if (run.look != lookNow) {
            glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(look.model));
            if (variant & kBladeCurved) {
                const glm::mat3 normalMatrix = GlDevice::NormalMatrix(look.model);
                glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            }
            glUniform4f(u.color, look.color.r, look.color.g, look.color.b, look.color.a);
            glUniform1f(u.height, look.height);
            if (variant & kBladeMasked) glBindTexture(GL_TEXTURE_2D, look.maskTexture);
            lookNow = run.look;
            // The flat lighting depends on the look's model matrix, so it has to be worked out
            // again.
            litNow = nullptr;
        }
        if (field.flat && litNow != &field) {
            const Vector3 up = glm::normalize(GlDevice::NormalMatrix(look.model) * field.normal);
            const Vector3 shade = Shade(lighting, up);
            glUniform3f(u.flatUp, up.x, up.y, up.z);
            glUniform3f(u.flatShade, shade.x, shade.y, shade.z);
            litNow = &field;
        }
        if (&field != fieldNow) {
            glBindVertexArray(field.vao);
            fieldNow = &field;
        }
        glUniform1f(u.width, GlBladeFields::WidthAt(field, run.level));
        // GL takes a byte offset into the index buffer: a first index of 90 becomes 360 with
        // four-byte indices.
        glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(run.first) * sizeof(unsigned)));
        device_.CountDraw();
        // 90 indices are 10 blades at level 0 (nine each) but 30 at the other levels (three each).
        blades += run.count / kBladeLevelIndices[static_cast<std::size_t>(run.level)];
    }
    glActiveTexture(GL_TEXTURE0 + kUnitMain);
    glEnable(GL_CULL_FACE);
    device_.CountBlades(blades);
    return blades;
}

} // namespace platform
