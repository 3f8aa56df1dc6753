// Texts on a window's canvas: a counter that changes every frame costs no font rasterisation
// once its glyphs are in the atlas, and an unchanged HUD costs none at all.

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/TextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "tests/platform/render/gl/GlTestSupport.h"

using namespace platform;

namespace {

class GlUiText : public gltest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || !Open()) return;
        auto backend = GlRenderer::Create();
        ASSERT_TRUE(backend);
        renderer = backend.get();
        engine = std::make_unique<Engine>();
        engine->AddModule(std::make_unique<InputSystem>()).SetScreenSize(540, 960);
        engine->AddModule(std::make_unique<RenderModule>(std::move(backend)));
        engine->scenes().Add("Hud", [](Scene&) {});
        engine->Start(0);
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        money = &UIRect::CreateChild(canvas, "Money", {.size = {400, 100}}, {0, 800})
                     .object()
                     .AddComponent<Text>({.text = "0", .fontSize = 64, .color = Color::White()});
        UIRect::CreateChild(canvas, "Level", {.size = {400, 100}}, {0, 600})
            .object()
            .AddComponent<Text>({.text = "LEVEL 1", .fontSize = 48});
    }
    void TearDown() override {
        engine.reset();
        WindowFixture::TearDown();
    }
    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
    Text* money = nullptr;
};

} // namespace

TEST_F(GlUiText, ACountingCounterCostsNoRasterisationOnceItsGlyphsAreKnown) {
    if (!engine) return;
    money->SetText("0123456789");
    engine->Frame();
    const std::uint64_t known = TextRasterizer::rasterizationCount();
    for (int frame = 0; frame < 30; ++frame)
        engine->Frame();
    EXPECT_EQ(TextRasterizer::rasterizationCount(), known) << "nothing changed";
    for (int value = 0; value < 3000; value += 37) {
        money->SetText(std::to_string(value));
        engine->Frame();
    }
    EXPECT_EQ(TextRasterizer::rasterizationCount(), known) << "a new number every frame, no new glyph";
    EXPECT_LE(renderer->lastFrame().drawCalls, 1) << "both texts sample one atlas: one draw";
}
