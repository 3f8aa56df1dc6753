#pragma once
// SceneFixture: the smallest world a behaviour test needs — one active scene and a routine
// scheduler, without the rest of the engine. Tests step the frame phases they care about.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/routine/RoutineScheduler.h"

namespace testsupport {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        platform::Scene::SetActive(&scene);
        platform::RoutineScheduler::SetCurrent(&scheduler);
    }
    void TearDown() override {
        scheduler.Clear();
        platform::Scene::SetActive(nullptr);
    }

    platform::RoutineScheduler scheduler;
    platform::Scene scene{2, "Test"};
};

} // namespace testsupport
