// The surface programs: whichever variant a draw gets, it shows the colour the one-program
// shading gave — the material's colour, times the texture, blended toward the mask colour where
// the mask is painted, times ambient plus each light on the face — on desktop GL and GL ES.

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "GlTestSupport.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlInstances.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/detail/Gl.h"

using namespace platform;

namespace {

// Draws one square into a 64 by 64 offscreen frame and compares two of its pixels with colours
// worked out on the CPU from the same paint, texture, mask and light. SetUp opens the context for
// the dialect under test and builds the device, square, textures and light. A test then describes
// a draw, checks which variant SurfaceVariant picks, and hands it to Draw, whose bytes At turns
// back into colours. A null device means set-up stopped early, so the tests return at once.
constexpr int kSize = 64;
const Color kPaint{0.8f, 0.6f, 0.4f, 1};
const Color kTexel{0.5f, 1.0f, 0.25f, 1};
const Color kMowed{0.2f, 0.9f, 0.7f, 1};
// The way the light moves, so the shading negates it. For the normal (0, 0, -1) the dot product is
// 0.8, which adds 0.4 to the ambient: (0.6, 0.65, 0.7).
const Vector3 kLightTravels = glm::normalize(Vector3{0.6f, 0, 0.8f});
const Vector3 kLightColor{0.5f, 0.5f, 0.5f};
const Vector3 kAmbient{0.2f, 0.25f, 0.3f};

Color Times(const Color& c, const Vector3& shade) {
    return {c.r * shade.x, c.g * shade.y, c.b * shade.z, c.a};
}
Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What the view's light makes of a face whose normal is `normal`.
Vector3 Shade(const Vector3& normal) {
    // A face turned from the light has a negative dot product; the floor at 0 leaves it the
    // ambient alone instead of darkening it.
    return kAmbient + kLightColor * std::max(glm::dot(glm::normalize(normal), -kLightTravels), 0.0f);
}

class GlSurfaceVariants : public gltest::WindowFixture, public ::testing::WithParamInterface<GlslDialect> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function alone, so the skip has to be
        // asked for here before a window is opened.
        if (IsSkipped()) return;
        // The context and the shaders take the same parameter, so they match. Open's failure is
        // non-fatal, and gtest still runs the test body after it, with a null device.
        if (!Open({.hidden = true, .gles = GetParam() == GlslDialect::Es300})) return;
        auto shaders = GlShaders::Build(GetParam());
        ASSERT_TRUE(shaders);
        device = std::make_unique<GlDevice>(std::move(shaders));
        // A square over the whole view, facing the viewer (its normal toward -z, where the
        // light comes from), white in its vertex colours.
        quad = Mesh::Create("Square");
        quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        quad->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        quad->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        quad->SetTriangles({0, 1, 2, 0, 2, 3});
        texture = Texture2D::Create(2, 2);
        texture->Fill(kTexel);
        // Nothing painted on the left half, all of the right half.
        mask = Texture2D::Create(2, 1, TextureFormat::R8, "Cut mask");
        // Gives a hard step at the middle of the width; bilinear filtering would spread it into a
        // ramp between the two texel centres.
        mask->filterMode = FilterMode::Point;
        mask->SetPixel(0, 0, Color::Black());
        mask->SetPixel(1, 0, Color::White());
        lighting.count = 1;
        lighting.direction[0] = kLightTravels;
        lighting.color[0] = kLightColor;
        lighting.ambient = kAmbient;
        frame.Resize(kSize, kSize);
    }
    void TearDown() override {
        device.reset(); // GL objects go while the context is still there
        instances.reset();
        WindowFixture::TearDown();
    }

    // Draws the square once (or as `copies`) into a cleared frame; the frame's pixels.
    std::vector<std::uint8_t> Draw(GlSurfaceDraw draw, const std::vector<Matrix4>& copies = {}) {
        frame.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // With depth, culling and blending off, the pixel is the fragment's own colour, whatever
        // the winding or the turn of the square.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        device->UseSurface(Matrix4{1.0f}, lighting);
        device->SetSurface(draw);
        const GlMesh& gl = device->meshes().Get(quad);
        if (draw.instanced) {
            if (!instances) instances = std::make_unique<GlInstances>();
            instances->Draw(gl, gl.subMeshes[0], copies);
        } else {
            glBindVertexArray(gl.vao);
            glDrawElements(GL_TRIANGLES, gl.subMeshes[0].count, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
        return frame.Read(4);
    }
    static Color At(const std::vector<std::uint8_t>& rgba, int x, int y) {
        // Four bytes a pixel, row after row: (16, 32) starts at (32 × 64 + 16) × 4 = 8256. Alpha
        // is not read, and Difference doesn't compare it.
        const std::size_t i = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
    }

    std::unique_ptr<GlDevice> device;
    std::unique_ptr<GlInstances> instances;
    std::shared_ptr<Mesh> quad;
    std::shared_ptr<Texture2D> texture, mask;
    GlLighting lighting;
    GlFramebuffer frame;
};

TEST_P(GlSurfaceVariants, EachDrawShowsTheColourOfWhatItAsksFor) {
    if (!device) return;
    const unsigned main = device->textures().Get(texture, 0);
    const unsigned painted = device->textures().Get(mask, 0);
    const Vector3 facing = Shade({0, 0, -1});
    // Left lies over the unpainted half of the mask and right over the painted one, so they differ
    // in the masked cases alone. At maskMix 0.5 the painted red is (0.8 + 0.2) / 2 = 0.5.
    const struct {
        const char* name;
        GlSurfaceDraw draw;
        unsigned variant;
        Color left, right; // at a quarter and three quarters of the width
    } cases[] = {
        {"unlit", {.color = kPaint}, 0, kPaint, kPaint},
        {"lit", {.color = kPaint, .lit = true}, kSurfaceLit, Times(kPaint, facing), Times(kPaint, facing)},
        {"textured",
         {.color = kPaint, .mainTexture = main},
         kSurfaceTextured,
         Times(kPaint, kTexel),
         Times(kPaint, kTexel)},
        {"the white stand-in is no texture",
         {.color = kPaint, .mainTexture = device->textures().white()},
         0,
         kPaint,
         kPaint},
        {"lit and textured",
         {.color = kPaint, .lit = true, .mainTexture = main},
         kSurfaceLit | kSurfaceTextured,
         Times(Times(kPaint, kTexel), facing),
         Times(Times(kPaint, kTexel), facing)},
        {"masked and lit, the mowed half in the mask's colour",
         {.color = kPaint, .lit = true, .maskMix = 1, .mask = painted, .maskColor = kMowed},
         kSurfaceLit | kSurfaceMasked,
         Times(kPaint, facing),
         Times(kMowed, facing)},
        {"masked half way, unlit",
         {.color = kPaint, .maskMix = 0.5f, .mask = painted, .maskColor = kMowed},
         kSurfaceMasked,
         kPaint,
         Color{(kPaint.r + kMowed.r) / 2, (kPaint.g + kMowed.g) / 2, (kPaint.b + kMowed.b) / 2, 1}},
    };
    for (const auto& c : cases) {
        // Checked apart from the pixels, since a needlessly large variant could show the same
        // colour: a white texture multiplies by 1.
        EXPECT_EQ(device->SurfaceVariant(c.draw), c.variant) << c.name;
        const auto pixels = Draw(c.draw);
        for (const auto& [x, want] : {std::pair{kSize / 4, c.left}, std::pair{kSize * 3 / 4, c.right}}) {
            const Color got = At(pixels, x, kSize / 2);
            // The limit is on the sum of three channels, about six steps of 1/255, which leaves
            // room for rounding to bytes.
            EXPECT_LT(gltest::Difference(got, want), 0.025f)
                << c.name << " at x " << x << ": (" << got.r << ", " << got.g << ", " << got.b << ") for ("
                << want.r << ", " << want.g << ", " << want.b << ")";
        }
    }
}

TEST_P(GlSurfaceVariants, CopiesAreLitByTheirOwnTurn) {
    if (!device) return;
    // Two copies side by side, each turned its own way about the vertical and squeezed to half
    // the width: each half shows the light on its own face.
    const float turns[] = {-35.0f, 50.0f};
    std::vector<Matrix4> copies;
    for (int i = 0; i < 2; ++i) {
        Matrix4 m = glm::translate(Matrix4{1.0f}, Vector3{i == 0 ? -0.5f : 0.5f, 0, 0});
        m = glm::rotate(m, glm::radians(turns[i]), Vector3{0, 1, 0});
        // Turning narrows the square by the cosine, so the width is divided by it first: at 50
        // degrees 0.5 / 0.643 = 0.778, and 0.778 × 0.643 is 0.5 again. Multiplied in last, the
        // scale acts before the turn and the shift.
        copies.push_back(glm::scale(m, Vector3{0.5f / std::cos(glm::radians(turns[i])), 1, 0.5f}));
    }
    for (const bool textured : {false, true}) {
        const GlSurfaceDraw draw{.color = kPaint,
                                 .lit = true,
                                 .mainTexture = textured ? device->textures().Get(texture, 0) : 0,
                                 .instanced = true};
        EXPECT_EQ(device->SurfaceVariant(draw),
                  kSurfaceInstanced | kSurfaceLit | (textured ? kSurfaceTextured : 0u));
        const auto pixels = Draw(draw, copies);
        for (int i = 0; i < 2; ++i) {
            // The dot product with the light is about 0.31 for the copy at -35 degrees and 0.97
            // for the one at 50, so swapped or shared normals would miss the limit. Shade
            // normalizes, so the normal's length doesn't matter.
            const Vector3 normal =
                GlDevice::NormalMatrix(copies[static_cast<std::size_t>(i)]) * Vector3{0, 0, -1};
            const Color want = Times(textured ? Times(kPaint, kTexel) : kPaint, Shade(normal));
            const Color got = At(pixels, i == 0 ? kSize / 4 : kSize * 3 / 4, kSize / 2);
            EXPECT_LT(gltest::Difference(got, want), 0.025f)
                << (textured ? "textured " : "") << "copy " << i << ": (" << got.r << ", " << got.g << ", "
                << got.b << ") for (" << want.r << ", " << want.g << ", " << want.b << ")";
        }
    }
}

// Both tests run once per dialect, and the function puts the dialect in the test's name, so a
// failure tells which GL it came from.
INSTANTIATE_TEST_SUITE_P(Dialects, GlSurfaceVariants,
                         ::testing::Values(GlslDialect::Glsl330, GlslDialect::Es300), [](const auto& info) {
                             return info.param == GlslDialect::Es300 ? "Es300" : "Glsl330";
                         });

} // namespace
