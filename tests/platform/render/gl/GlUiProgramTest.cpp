// The UI's own program: a fragment is its element's colour times its texel, blended over what
// is below by its alpha — plain shapes, tinted sprites and see-through ones alike, on screen and
// on a world canvas.

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/GlUiProgram.h"
#include "platform/render/gl/detail/Gl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "tests/platform/ui/GlUiTestSupport.h"

using namespace platform;

namespace {

// Draws one 400 by 400 element at a time over an opaque background and checks the pixel at the
// centre of the frame. SetUp builds a canvas, a device and a UI pass. For each case the test adds
// an element, DrawnAtCentre runs an engine frame and then draws with the pass, and the element is
// taken away after the comparison. Without an engine SetUp stops early and the test returns.
constexpr int kWidth = 540, kHeight = 960;
const Color kBackground{0.4f, 0.7f, 0.3f, 1};

// One colour all over, so the filtering and the exact sample position can't change the texel.
std::shared_ptr<Texture2D> Flat(Color texel) {
    auto texture = Texture2D::Create(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            texture->SetPixel(x, y, texel);
    }
    return texture;
}

class GlUiProgramDraw : public uitest::GlUiFixture {
protected:
    void SetUp() override {
        GlUiFixture::SetUp();
        if (!engine) return;
        canvas = &SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        device = std::make_unique<GlDevice>(GlShaders::Build(GlRendererDef{}.dialect));
        pass = std::make_unique<GlUiPass>(*device, GlUiProgram::Build(GlRendererDef{}.dialect),
                                          TextRasterizer::kDefaultFont);
    }
    void TearDown() override {
        // The pass was built on the device, so it goes before it, and the base fixture tears down
        // last, after these GL objects.
        pass.reset();
        frame.reset();
        device.reset();
        GlUiFixture::TearDown();
    }
    // The pixel at the centre of the screen, in 0..255 steps.
    std::vector<int> DrawnAtCentre() {
        engine->Frame();
        if (!frame) frame = std::make_unique<GlFramebuffer>();
        frame->Resize(kWidth, kHeight);
        frame->Bind();
        glClearColor(kBackground.r, kBackground.g, kBackground.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        pass->Draw(kWidth, kHeight);
        const std::vector<std::uint8_t> rgba = frame->Read(4);
        // Row 480, column 270: (480 × 540 + 270) × 4 = 1037880.
        const std::size_t i = (static_cast<std::size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    SceneObject* canvas = nullptr;
    std::unique_ptr<GlDevice> device;
    std::unique_ptr<GlUiPass> pass;
    std::unique_ptr<GlFramebuffer> frame;
};

} // namespace

TEST_F(GlUiProgramDraw, AFragmentIsTheColourTimesTheTexelBlendedByItsAlpha) {
    if (!engine) return;
    // The wanted colour is colour × texel × alpha + background × (1 - alpha). In the last case
    // alpha is 0.5 × 0.5 = 0.25, so blue is 1 × 0.25 + 0.3 × 0.75 = 0.475.
    const struct Case {
        const char* what;
        Color color;
        std::shared_ptr<Texture2D> sprite;
        Color want;
    } cases[] = {
        {"a plain opaque shape", {0.2f, 0.6f, 0.9f, 1}, nullptr, {0.2f, 0.6f, 0.9f, 1}},
        {"a plain shape at half alpha", {1, 0, 0, 0.5f}, nullptr, {0.7f, 0.35f, 0.15f, 1}},
        {"a tinted sprite", {1, 0.5f, 1, 1}, Flat({0.5f, 1, 0.25f, 1}), {0.5f, 0.5f, 0.25f, 1}},
        {"a see-through sprite", Color::White(), Flat({0, 0, 1, 0.5f}), {0.2f, 0.35f, 0.65f, 1}},
        {"a see-through sprite faded", {1, 1, 1, 0.5f}, Flat({0, 0, 1, 0.5f}), {0.3f, 0.525f, 0.475f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& element = UIRect::CreateChild(*canvas, "Element", {.size = {400, 400}}).object();
        element.AddComponent<Image>({.color = c.color, .sprite = {.name = "Flat", .texture = c.sprite}});
        const std::vector<int> got = DrawnAtCentre();
        const float want[3] = {c.want.r, c.want.g, c.want.b};
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_LE(std::abs(got[ch] - static_cast<int>(std::lround(want[ch] * 255))), 2)
                << "channel " << ch;
        // An element left behind would lie under the next case, and a see-through one would blend
        // over it instead of the background.
        Destroy(element);
        engine->Frame();
    }
}
