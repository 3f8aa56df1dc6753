#pragma once
// Helpers shared by the physics tests: a scene with a physics world stepped by hand (the engine's
// fixed-step phase without the rest of the frame), and a component that writes down every
// physics callback its object receives.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routine/RoutineScheduler.h"

namespace physicstest {

using namespace platform;

/// Every callback heard, as "receiver enter other", "receiver stay other", "receiver exit other"
/// or "receiver collide other", in the order heard.
inline std::vector<std::string> heard;

struct Listener : Component {
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(Collision& collision) override {
        Note("collide", *collision.collider);
        last = collision;
    }
    void Note(const char* what, Collider& other) {
        heard.push_back(object().name() + " " + what + " " + other.object().name());
    }
    Collision last;
};

inline int Count(const std::string& line) {
    return static_cast<int>(std::count(heard.begin(), heard.end(), line));
}

enum class Body { None, Dynamic, Kinematic };

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        heard.clear();
        Time::fixedDeltaTime = 0.02f;
        Scene::SetActive(&scene);
        RoutineScheduler::SetCurrent(&scheduler);
    }
    void TearDown() override { Scene::SetActive(nullptr); }

    /// Runs `steps` fixed steps as the engine does: Starts, FixedUpdate, physics, then the end
    /// of the frame's destructions.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            scene.RunPendingStarts();
            scene.FixedUpdateAll();
            world.FixedStep();
            scene.ProcessDestroyQueue();
        }
    }

    /// A listening object with a unit box collider, optionally on a body (no gravity).
    SceneObject& Box(const std::string& name, const Vector3& position, bool trigger, Body body = Body::None,
                     Transform* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.transform().SetPosition(position);
        o.AddComponent<Listener>();
        o.AddComponent<BoxCollider>({.isTrigger = trigger});
        if (body != Body::None) {
            o.AddComponent<Rigidbody>({.useGravity = false, .isKinematic = body == Body::Kinematic});
        }
        return o;
    }

    RoutineScheduler scheduler;
    PhysicsWorld world; // before the scene, so it outlives the scene's objects
    Scene scene{2, "Physics"};
};

} // namespace physicstest
