// The fortune view as the player sees it over the game: drawn through the OpenGL back end into
// a hidden window and looked at pixel by pixel, open, spinning and with a design chosen.
#include <array>

#include "_Behavioral/FortuneChooser.h"
#include "_Behavioral/FortuneWheelMesh.h"
#include "_Behavioral/MaterialHolder.h"
#include "content/renovation/FortuneView.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/Button.h"
#include "tests/platform/render/gl/GlTestSupport.h"

using namespace platform;

namespace {

class GlFortuneView : public gltest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || !Open({.hidden = true})) return;
        auto backend = GlRenderer::Create({});
        ASSERT_NE(backend, nullptr);
        renderer = backend.get();
        engine = std::make_unique<Engine>();
        AddStandardModules(*engine, std::move(backend)).input.SetScreenSize(540, 960);
        engine->scenes().Add("Garden", [this](Scene& scene) {
            // A stand-in for the garden under the game camera, so the view is seen over a game.
            auto& camera = scene.CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.AddComponent<Camera>({.fieldOfView = 50, .farClipPlane = 300});
            camera.transform().SetPosition({0, 14, -16});
            camera.transform().LookAt({0, 0, -4});
            scene.CreateObject("Sun")
                .AddComponent<Light>({.intensity = 1.0f})
                .transform()
                .SetEulerAngles({50, -30, 0});
            auto& lawn = Primitives::Cube({.name = "Lawn", .color = {0.36f, 0.62f, 0.27f, 1}});
            lawn.transform().SetLocalScale({60, 0.2f, 60});
            view = renovation::BuildFortuneView(scene);
        });
        engine->Start(0);
        engine->Frame();
    }
    void TearDown() override {
        engine.reset(); // GL objects go while the context is still there
        WindowFixture::TearDown();
    }

    gltest::Png Shoot(const char* name, float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames)
            engine->Frame();
        const auto file = gltest::TempFile(name);
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return gltest::LoadPng(file);
    }

    [[nodiscard]] std::array<int, 2> PixelOf(const Vector3& world) const {
        const auto* camera = view.root->transform().Find("FortuneCamera")->object().GetComponent<Camera>();
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    // The colour the player sees at a point of the wheel's own plane (local units).
    [[nodiscard]] Color OnWheel(const gltest::Png& png, Vector3 local) const {
        const auto [x, y] = PixelOf(view.wheel->transform().TransformPoint(local));
        return png.Mean(x, y, 2);
    }

    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
    renovation::FortuneView view;
};

} // namespace

TEST_F(GlFortuneView, TheWheelShowsItsSegmentsIconsPointerAndSpinButtonOverTheGame) {
    if (!engine) return;
    const gltest::Png closed = Shoot("closed.png", 0.2f);
    renovation::OpenFortuneView(view);
    const gltest::Png open = Shoot("open.png", 0.7f);
    ASSERT_EQ(open.width, 540);

    // Each segment shows its own bright colour between the icon and the rim.
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(30.0f + 60.0f * i);
        const Vector3 nearRim{4.2f * std::cos(a), 4.2f * std::sin(a), 0};
        const Color seen = OnWheel(open, nearRim);
        const Color want = view.wheel->segments[static_cast<std::size_t>(i)].color;
        EXPECT_LT(gltest::Difference(seen, want), 0.12f) << "segment " << i;
        EXPECT_LT(gltest::Difference(OnWheel(closed, nearRim), closed.Mean(10, 10, 2)), 0.05f)
            << "only the lawn while the view is closed";
    }
    // The icons are patterned tiles, not flat fills.
    std::size_t iconColours = 0;
    {
        const auto [x, y] = PixelOf(
            view.wheel->transform().TransformPoint({2.5f * std::cos(0.5236f), 2.5f * std::sin(0.5236f), 0}));
        gltest::Png crop;
        crop.width = crop.height = 40;
        for (int dy = -20; dy < 20; ++dy)
            for (int dx = -20; dx < 20; ++dx) {
                const Color c = open.At(x + dx, y + dy);
                for (float v : {c.r, c.g, c.b})
                    crop.rgb.push_back(static_cast<std::uint8_t>(v * 255));
            }
        iconColours = crop.ColourCount();
    }
    EXPECT_GT(iconColours, 4u);
    // The red pointer stands at the top of the rim.
    const Vector3 tip = view.chooser->transform().TransformPoint({0, 0.3f, 0});
    const auto [px, py] = PixelOf(tip);
    const Color pointer = open.Mean(px, py, 1);
    EXPECT_GT(pointer.r, 0.7f);
    EXPECT_LT(pointer.g, 0.35f);
    // The SPIN button sits below the wheel, green.
    const Color spin = open.Mean(270, 960 / 2 + 350, 4);
    EXPECT_GT(spin.g, spin.r + 0.2f) << spin.r << " " << spin.g << " " << spin.b;

    view.spinButton->GetComponent<Button>()->Click();
    const gltest::Png spinning = Shoot("spinning.png", 1.5f);
    EXPECT_GT(gltest::Difference(spinning.Mean(270, 960 / 2 + 350, 4), spin), 0.3f)
        << "the button hides while it turns";
    const gltest::Png chosen = Shoot("chosen.png", 3.5f + 0.45f);
    const gltest::Png done = Shoot("done.png", 2.0f);
    EXPECT_GE(view.floorChoice->selectedDesign(), 0);
    EXPECT_LT(gltest::Difference(done.Mean(270, 300, 3), closed.Mean(270, 300, 3)), 0.05f)
        << "the garden shows again once the design is chosen";
    EXPECT_EQ(Log::Count(LogLevel::Error), 0) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
}
