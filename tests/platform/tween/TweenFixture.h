/*
 * Gives tween tests a live scene and a clock they step by hand. Set-up makes the fixture's own
 * scene and scheduler the current ones, and each Frame call then moves everything on by one fixed
 * step. The tween system is shared by all tests in the process, so it is emptied both before and
 * after each one.
 */
#pragma once
// A small scene run frame by frame in frame order, with tweens advancing in their phase.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace tweentest {

/// A component with nothing to do but own tweens and be destroyed.
struct Holder : platform::Component {};

class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        platform::Scene::SetActive(&scene);
        platform::RoutineScheduler::SetCurrent(&scheduler);
        platform::TweenSystem::KillAll();
    }
    void TearDown() override {
        platform::TweenSystem::KillAll();
        platform::Scene::SetActive(nullptr);
        platform::RoutineScheduler::SetCurrent(nullptr);
    }
    void Frame() {
        platform::Time::deltaTime = kFrame;
        scene.RunPendingStarts();
        scene.UpdateAll();
        scheduler.ResumeFrame();
        // Tweens advance after updates and routines but before late updates, so late updates see
        // this frame's values. Queued destruction comes last, so a doomed object still exists
        // while tweens advance.
        platform::TweenSystem::Advance(kFrame);
        scene.LateUpdateAll();
        scene.ProcessDestroyQueue();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    platform::SceneObject& Create(const char* name, platform::Vector3 position = platform::Math::Zero) {
        auto& object = platform::SceneObject::Create(name);
        object.transform().SetPosition(position);
        return object;
    }

    platform::RoutineScheduler scheduler;
    platform::Scene scene{2, "Test"};
};

} // namespace tweentest
