#pragma once
// GlGameSceneFixture: the build's game scene drawn through the OpenGL back end into a hidden
// 540 × 960 window, started and not yet run a frame; skipped where no display is. Screenshots
// go to the test's temporary folder.

#include <memory>

#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/input/InputSystem.h"
#include "platform/render/gl/GlRenderer.h"
#include "tests/platform/render/gl/GlTestSupport.h"

namespace gltest {

class GlGameSceneFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || !Open({.hidden = true})) return;
        EventManager::ClearAll();
        auto backend = platform::GlRenderer::Create({});
        ASSERT_NE(backend, nullptr);
        renderer = backend.get();
        engine = std::make_unique<platform::Engine>();
        platform::AddStandardModules(*engine, std::move(backend)).input.SetScreenSize(540, 960);
        AddBuildScenes(engine->scenes());
        engine->Start(2);
    }
    void TearDown() override {
        engine.reset(); // GL objects go while the context is still there
        EventManager::ClearAll();
        WindowFixture::TearDown();
    }

    /// `seconds` of frames at 60 a second.
    void Run(float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames)
            engine->Frame();
    }
    /// Runs `seconds`, then the last frame as a PNG named `name`.
    Png Shoot(const char* name, float seconds) {
        Run(seconds);
        const auto file = TempFile(name);
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return LoadPng(file);
    }

    std::unique_ptr<platform::Engine> engine;
    platform::GlRenderer* renderer = nullptr;
};

} // namespace gltest
