#pragma once
// A headless engine with an in-memory store for the game's tests, and the small scenes they
// build. The event hub and the log are static and outlive engines, so each test starts them
// empty.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "_Managers/GameManager.h"
#include "_Managers/PreferenceManager.h"
#include "_Managers/SDKManager.h"
#include "_Managers/SceneSystem.h"
#include "_Statics/EventManager.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        EventManager::ClearAll();
    }
    void TearDown() override { EventManager::ClearAll(); }

    /// Fills the build with `count` scenes: 0 and 1 empty, 2 and up built by `game`.
    void AddScenes(int count, const std::function<void(platform::Scene&)>& game) {
        for (int i = 0; i < count; ++i) {
            engine.scenes().Add(i < 2 ? "Empty" + std::to_string(i) : "Game" + std::to_string(i),
                                i < 2 ? platform::SceneList::Builder{} : platform::SceneList::Builder(game));
        }
    }

    /// The scene flow's singletons of a game scene, each on its own object.
    static void BuildFlowObjects(platform::Scene& scene) {
        scene.CreateObject("SceneSystem").AddComponent<SceneSystem>().sceneType = SceneTypes::Game;
        scene.CreateObject("GameManager").AddComponent<GameManager>();
        scene.CreateObject("SDKManager").AddComponent<SDKManager>();
        scene.CreateObject("PreferenceManager").AddComponent<PreferenceManager>();
    }

    platform::Engine engine;
};
