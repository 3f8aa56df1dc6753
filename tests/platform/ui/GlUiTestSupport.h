#pragma once
// An engine drawing through the OpenGL back end into a hidden 540×960 window, with an empty
// scene loaded, for the UI's window tests (they skip without a display; ctest runs them under
// xvfb-run as GlUnderXvfb).

#include <memory>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlRenderer.h"
#include "tests/platform/render/gl/GlTestSupport.h"

namespace uitest {

class GlUiFixture : public gltest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || !Open()) return;
        auto backend = platform::GlRenderer::Create();
        ASSERT_TRUE(backend);
        renderer = backend.get();
        engine = std::make_unique<platform::Engine>();
        engine->AddModule(std::make_unique<platform::InputSystem>()).SetScreenSize(540, 960);
        engine->AddModule(std::make_unique<platform::RenderModule>(std::move(backend)));
        engine->scenes().Add("UI", [](platform::Scene&) {});
        engine->Start(0);
    }
    void TearDown() override {
        engine.reset(); // GL objects go while the context is still there
        WindowFixture::TearDown();
    }

    /// Null when the window could not be opened (the test then has nothing to do).
    std::unique_ptr<platform::Engine> engine;
    platform::GlRenderer* renderer = nullptr;
};

} // namespace uitest
