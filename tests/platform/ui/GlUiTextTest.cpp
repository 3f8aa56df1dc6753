// Texts on a window's canvas: a counter that changes every frame costs no font rasterisation
// once its glyphs are in the atlas, and an unchanged HUD costs none at all.

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/gl/TextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "tests/platform/ui/GlUiTestSupport.h"

using namespace platform;

namespace {

// Two texts of different font sizes on one canvas. Only `money` is changed by the tests; the level
// label stays as it is, so it shows what a second text adds to the draw calls.
class GlUiText : public uitest::GlUiFixture {
protected:
    void SetUp() override {
        GlUiFixture::SetUp();
        // The base leaves the engine null when there is no window or back end, and nothing can be
        // created then. Each test repeats this check before it touches `money`.
        if (!engine) return;
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        money = &UIRect::CreateChild(canvas, "Money", {.size = {400, 100}}, {0, 800})
                     .object()
                     .AddComponent<Text>({.text = "0", .fontSize = 64, .color = Color::White()});
        UIRect::CreateChild(canvas, "Level", {.size = {400, 100}}, {0, 600})
            .object()
            .AddComponent<Text>({.text = "LEVEL 1", .fontSize = 48});
    }
    Text* money = nullptr;
};

} // namespace

TEST_F(GlUiText, ACountingCounterCostsNoRasterisationOnceItsGlyphsAreKnown) {
    if (!engine) return;
    // All ten digits are shown once at this font size, so the count read after the frame already
    // includes every glyph the counter can need.
    money->SetText("0123456789");
    engine->Frame();
    const std::uint64_t known = TextRasterizer::rasterizationCount();
    for (int frame = 0; frame < 30; ++frame)
        engine->Frame();
    EXPECT_EQ(TextRasterizer::rasterizationCount(), known) << "nothing changed";
    // 82 values from 0 to 2997, with one to four digits, so the text changes length as well as
    // content.
    for (int value = 0; value < 3000; value += 37) {
        money->SetText(std::to_string(value));
        engine->Frame();
    }
    EXPECT_EQ(TextRasterizer::rasterizationCount(), known) << "a new number every frame, no new glyph";
    EXPECT_LE(renderer->lastFrame().drawCalls, 1) << "both texts sample one atlas: one draw";
}

TEST_F(GlUiText, TextTallerThanTheAtlasTakesIsMagnified) {
    if (!engine) return;
    money->SetText("8");
    money->SetFontSize(640); // 320 screen pixels, above the largest size laid out
    // The rectangle grows with the font and moves to the middle of the canvas, leaving room for a
    // digit this large inside the window.
    money->rect()->SetSize({600, 700});
    money->rect()->SetAnchoredPosition({0, 0});
    engine->Frame();
    const auto file = gltest::TempFile("big.png");
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    const gltest::Png png = gltest::LoadPng(file);
    // The bounds start inverted: if no pixel matches, bottom - top is negative and the height
    // check fails along with the ink count.
    int ink = 0, top = png.height, bottom = 0;
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            // Only pixels close to the counter's white count as ink, so the height is measured on
            // solid parts of the digit and not on faint edges.
            if (gltest::Difference(png.At(x, y), Color::White()) >= 0.2f) continue;
            ++ink;
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(ink, 5000) << "the digit is drawn";
    EXPECT_GT(bottom - top, 200) << "at its size: a 320 px line holds a digit about 230 px tall";
}

TEST_F(GlUiText, ATextScaledToNothingIsNeitherLaidOutNorDrawn) {
    if (!engine) return;
    engine->Frame();
    const int shown = renderer->lastFrame().drawCalls;
    // A panel's caption waiting to pop in: glyphs the atlas has never held.
    money->SetText("WXYZ");
    // Zero width alone is enough to make the text invisible; the height keeps its scale.
    money->transform().SetLocalScale({0, 1, 1});
    // Read after SetText, so the comparison covers the frame alone: the new letters must not be
    // rasterised while nothing of them can be seen.
    const std::uint64_t before = TextRasterizer::rasterizationCount();
    engine->Frame();
    EXPECT_EQ(TextRasterizer::rasterizationCount(), before);
    money->transform().SetLocalScale({1, 1, 1});
    engine->Frame();
    EXPECT_GT(TextRasterizer::rasterizationCount(), before) << "shown again, it is laid out";
    // The new glyphs must not cost a draw call beyond what the two texts needed at the start.
    EXPECT_EQ(renderer->lastFrame().drawCalls, shown);
}
