#pragma once
// UIFixture: a loaded empty scene with an input system and a screen canvas at 540×960 (half the
// 1080×1920 reference, so one screen pixel is two canvas pixels).

#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

namespace uitest {

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        engine.scenes().Add("UI", [](platform::Scene&) {});
        engine.Start(0);
        canvasObject = &platform::SceneObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<platform::Canvas>();
    }

    /// A child element of `parent` (the canvas when null) at anchored `position`, canvas pixels.
    platform::UIRect& Element(const char* name, platform::Vector2 position, platform::Vector2 size,
                              platform::SceneObject* parent = nullptr) {
        return platform::UIRect::CreateChild(parent ? *parent : *canvasObject, name, {.size = size},
                                             position);
    }

    /// The screen fraction (0..1 from the top left) of a canvas point.
    platform::Vector2 Fraction(platform::Vector2 canvasPoint) const {
        return canvas->CanvasToScreen(canvasPoint) / input.screenSize();
    }
    void Press(platform::Vector2 canvasPoint) {
        const auto f = Fraction(canvasPoint);
        input.QueuePointerDown(f.x, f.y);
        engine.Frame();
    }
    void Move(platform::Vector2 canvasPoint) {
        const auto f = Fraction(canvasPoint);
        input.QueuePointerMove(f.x, f.y);
        engine.Frame();
    }
    void Release() {
        input.QueuePointerUp();
        engine.Frame();
    }
    void Tap(platform::Vector2 canvasPoint) {
        Press(canvasPoint);
        Release();
    }

    platform::Engine engine;
    platform::InputSystem& input = engine.AddModule(std::make_unique<platform::InputSystem>());
    platform::SceneObject* canvasObject = nullptr;
    platform::Canvas* canvas = nullptr;
    /// The middle of the screen in canvas space.
    static constexpr platform::Vector2 kMiddle{540, 960};
};

} // namespace uitest
