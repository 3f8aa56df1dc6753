#pragma once
// A scene to build render objects in, with the log kept quiet and cleared per test.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform::test {

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Scene::SetActive(scene.get());
        RoutineScheduler::SetCurrent(&scheduler);
    }
    void TearDown() override {
        scene.reset();
        Scene::SetActive(nullptr);
    }
    /// One frame of the phases the render model takes part in.
    void Frame() {
        scene->RunPendingStarts();
        scene->UpdateAll();
        scene->LateUpdateAll();
        scene->ProcessDestroyQueue();
    }

    RoutineScheduler scheduler;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(2, "RenderTest");
};

} // namespace platform::test
