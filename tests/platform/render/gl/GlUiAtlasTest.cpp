// Sprites drawn from the glyph atlas: a HUD row of plate, caption, icon and price is one draw
// and looks as it does with every sprite in its own texture, a sprite whose texels change shows
// the new ones, and one too big for the atlas still draws from its own texture.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "tests/platform/ui/GlUiTestSupport.h"

using namespace platform;

namespace {

constexpr int kWidth = 540, kHeight = 960;
const Color kBlue{0.1f, 0.2f, 0.9f, 1}, kRed{0.9f, 0.1f, 0.1f, 1}, kGreen{0.1f, 0.8f, 0.2f, 1},
    kYellow{0.95f, 0.85f, 0.1f, 1};

// Four opaque quadrants: a flipped, shifted or bleeding copy would show at once.
std::shared_ptr<Texture2D> Quadrants(int side) {
    auto texture = Texture2D::Create(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool right = x >= side / 2, top = y >= side / 2;
            texture->SetPixel(x, y, top ? (right ? kYellow : kBlue) : (right ? kGreen : kRed));
        }
    }
    return texture;
}

struct Drawn {
    int draws = 0;
    std::vector<std::uint8_t> rgba;              // rows bottom up
    [[nodiscard]] Color At(int x, int y) const { // y from the top, as on screen
        const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
    }
};

// Pixels where any channel differs by more than 2 steps.
int Differing(const Drawn& a, const Drawn& b) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 2) {
                ++n;
                break;
            }
        }
    }
    return n;
}

class GlUiAtlas : public uitest::GlUiFixture {
protected:
    void SetUp() override {
        GlUiFixture::SetUp();
        if (!engine) return;
        // A shop button: plate, caption, icon and price side by side, the icon in the middle
        // of the screen (100 × 100 pixels at 270, 480).
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        UIRect::CreateChild(canvas, "Plate", {.size = {1000, 240}})
            .object()
            .AddComponent<Image>({.color = {0.2f, 0.3f, 0.4f, 1}});
        UIRect::CreateChild(canvas, "Caption", {.size = {300, 200}}, {-330, 0})
            .object()
            .AddComponent<Text>({.text = "BUY", .fontSize = 64, .color = Color::White()});
        icon = &UIRect::CreateChild(canvas, "Icon", {.size = {200, 200}})
                    .object()
                    .AddComponent<Image>({.sprite = {.name = "Quadrants", .texture = Quadrants(64)}});
        UIRect::CreateChild(canvas, "Price", {.size = {300, 200}}, {330, 0})
            .object()
            .AddComponent<Text>({.text = "600", .fontSize = 64, .color = kYellow});
        engine->Frame();
        device = std::make_unique<GlDevice>(GlShaders::Build(GlRendererDef{}.dialect));
        const GlslDialect dialect = GlRendererDef{}.dialect;
        packed =
            std::make_unique<GlUiPass>(*device, GlUiProgram::Build(dialect), TextRasterizer::kDefaultFont);
        own = std::make_unique<GlUiPass>(*device, GlUiProgram::Build(dialect), TextRasterizer::kDefaultFont,
                                         false);
    }
    void TearDown() override {
        packed.reset();
        own.reset();
        frame.reset();
        device.reset();
        GlUiFixture::TearDown();
    }

    Drawn DrawWith(GlUiPass& pass) {
        if (!frame) frame = std::make_unique<GlFramebuffer>();
        frame->Resize(kWidth, kHeight);
        frame->Bind();
        glClearColor(0.4f, 0.7f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        device->ResetDrawCalls();
        pass.Draw(kWidth, kHeight);
        return {device->drawCalls(), frame->Read(4)};
    }
    // The icon's quadrants as they show on screen, top left first, then clockwise.
    void ExpectQuadrants(const Drawn& drawn, const std::array<Color, 4>& want) {
        const int at[4][2] = {{245, 455}, {295, 455}, {295, 505}, {245, 505}};
        for (int q = 0; q < 4; ++q)
            EXPECT_LT(gltest::Difference(drawn.At(at[q][0], at[q][1]), want[static_cast<std::size_t>(q)]),
                      0.05f)
                << "quadrant " << q;
    }

    Image* icon = nullptr;
    std::unique_ptr<GlDevice> device;
    std::unique_ptr<GlUiPass> packed, own;
    std::unique_ptr<GlFramebuffer> frame;
};

} // namespace

TEST_F(GlUiAtlas, AButtonRowIsOneDrawAndLooksAsWithTheSpritesOwnTexture) {
    if (!engine) return;
    const Drawn before = DrawWith(*own);
    EXPECT_GE(before.draws, 3) << "the icon's own texture breaks the row";
    const Drawn after = DrawWith(*packed);
    EXPECT_EQ(after.draws, 1);
    EXPECT_EQ(Differing(before, after), 0);
    ExpectQuadrants(after, {kBlue, kYellow, kGreen, kRed});
    // A part of the sprite (the top right quadrant, stretched over the icon): only its texels,
    // none of the atlas around them.
    Sprite corner = icon->sprite();
    corner.uvRect = {0.5f, 0.5f, 0.5f, 0.5f};
    icon->SetSprite(corner);
    EXPECT_EQ(Differing(DrawWith(*own), DrawWith(*packed)), 0);
}

TEST_F(GlUiAtlas, ASpriteWhoseTexelsChangeShowsTheNewOnes) {
    if (!engine) return;
    (void)DrawWith(*packed);
    auto texture = std::const_pointer_cast<Texture2D>(icon->sprite().texture);
    texture->Fill(Color{0.8f, 0.1f, 0.8f, 1});
    const Drawn after = DrawWith(*packed);
    const Color magenta{0.8f, 0.1f, 0.8f, 1};
    ExpectQuadrants(after, {magenta, magenta, magenta, magenta});
    EXPECT_EQ(Differing(DrawWith(*own), after), 0);
}

TEST_F(GlUiAtlas, ASpriteTooBigForTheAtlasStillDraws) {
    if (!engine) return;
    icon->SetSprite({.name = "Big", .texture = Quadrants(TextRasterizer::kLargestSprite + 44)});
    const Drawn before = DrawWith(*own);
    const Drawn after = DrawWith(*packed);
    EXPECT_EQ(after.draws, before.draws) << "drawn from its own texture, as without the atlas";
    EXPECT_EQ(Differing(before, after), 0);
    ExpectQuadrants(after, {kBlue, kYellow, kGreen, kRed});
}
