#pragma once
// A small garden in a real engine (physics on) for the worker and butterfly agents: a
// character with its follow point, a waypoint registry whose groups are laid in a row along x,
// grass areas a test places, and workers built as the game builds them (a body on the root,
// the mower's trigger below it, the animator two levels down).

#include <functional>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "Garden/Scripts/AreaDataHolder.h"
#include "_Behavioral/AITransformPointRefferer.h"
#include "_Behavioral/AIWorkerBehavior.h"
#include "_Behavioral/CharacterController.h"
#include "platform/app/StandardModules.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace agenttest {

using platform::SceneObject;
using platform::Vector3;

/// Where the character stands; its follow point is 2 units behind it.
inline const Vector3 kCharacterAt{0, 0, -20};

class AgentWorld : public GameTest {
protected:
    AgentWorld() { platform::AddStandardModules(engine); }

    /// Starts a scene that `build` fills after the character and the registry exist; one frame.
    void StartWorld(const std::function<void(platform::Scene&)>& build = {}) {
        engine.scenes().Add(
            "Agents" + std::to_string(engine.scenes().count()), [this, build](platform::Scene& s) {
                scene = &s;
                auto& body = s.CreateObject("Character");
                body.transform().SetPosition(kCharacterAt);
                // Only its follow point, speed and joystick flag matter; switched off, it skips the
                // start-up that wants a model, a body and a joystick.
                character = &body.AddComponent<CharacterController>();
                character->SetEnabled(false);
                auto& follow = body.AddChild("FollowPoint");
                follow.transform().SetLocalPosition({0, 0, -2});
                character->followPoint = &follow;
                registry = &s.CreateObject("Registry").AddComponent<AITransformPointRefferer>();
                if (build) build(s);
            });
        engine.Start(engine.scenes().count() - 1);
        engine.Frame();
    }

    /// A waypoint group at x = `x` with `count` waypoints 1 unit apart along +z from z = 0.
    SceneObject& Group(float x, int count) {
        auto& group = scene->CreateObject("Group" + std::to_string(registry->transformPoints.size()));
        for (int i = 0; i < count; ++i) {
            auto& point = group.AddChild("Point" + std::to_string(i));
            point.transform().SetPosition({x, 0, static_cast<float>(i)});
        }
        registry->transformPoints.emplace_back(group);
        return group;
    }

    /// A grass area centred at `at`, `size` units square, under a garden object with
    /// `gardenChildren` children in all (the area first).
    AreaDataHolder& Area(const Vector3& at, float size, float grassPower, bool shared = false,
                         int gardenChildren = 21) {
        auto& garden = scene->CreateObject("Garden");
        garden.transform().SetPosition(at);
        auto& area = garden.AddChild("Area");
        area.AddComponent<platform::BoxCollider>(
            {.center = {0, 1, 0}, .size = {size, 2, size}, .isTrigger = true});
        auto& data = area.AddComponent<AreaDataHolder>();
        data.grassPower = grassPower;
        data.canWorkMoreThanOnce = shared;
        for (int i = 1; i < gardenChildren; ++i)
            garden.AddChild("Piece");
        return data;
    }

    /// A worker at `at`, walking at `speed`.
    AIWorkerBehavior& Worker(const Vector3& at, float speed, const std::string& name = "Worker") {
        auto& root = scene->CreateObject(name);
        root.transform().SetPosition(at);
        root.AddComponent<platform::Rigidbody>({.useGravity = false, .isKinematic = true});
        root.AddChild("Model").AddChild("Rig");
        auto& mower = root.AddChild("Mower");
        mower.AddComponent<platform::BoxCollider>(
            {.center = {0, 0.5f, 0}, .size = {0.6f, 1, 0.6f}, .isTrigger = true});
        auto& agent = root.AddComponent<AIWorkerBehavior>();
        agent.speed = speed;
        return agent;
    }

    /// Runs `seconds` of game time in headless frames.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            engine.Frame();
    }
    /// Runs frames until `done` holds or `seconds` pass; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done()) return true;
            engine.Frame();
        }
        return done();
    }

    [[nodiscard]] Vector3 FollowPointAt() const { return character->followPoint->transform().position(); }

    platform::Scene* scene = nullptr;
    CharacterController* character = nullptr;
    AITransformPointRefferer* registry = nullptr;
};

} // namespace agenttest
