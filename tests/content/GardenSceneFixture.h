#pragma once
// GardenSceneFixture: the build's game scene, started headless with the standard modules,
// one frame in; and the footprints of the scene's trigger boxes on the ground.

#include <gtest/gtest.h>

#include <algorithm>

#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace gardentest {

/// A trigger box's footprint on the ground, in world units.
struct Footprint {
    float minX, maxX, minZ, maxZ;
    [[nodiscard]] float GapTo(const Footprint& o) const {
        const float dx = std::max(o.minX - maxX, minX - o.maxX);
        const float dz = std::max(o.minZ - maxZ, minZ - o.maxZ);
        return std::max(dx, dz); // below zero: they overlap
    }
    [[nodiscard]] bool Contains(const platform::Vector3& p) const {
        return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ;
    }
};

inline Footprint FootprintOf(const platform::BoxCollider& box) {
    const platform::Transform& t = box.transform();
    const platform::Vector3 centre = t.TransformPoint(box.center());
    const platform::Vector3 half = box.size() * t.lossyScale() * 0.5f; // the garden's boxes are not turned
    return {centre.x - half.x, centre.x + half.x, centre.z - half.z, centre.z + half.z};
}

class GardenSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        EventManager::ClearAll();
        platform::AddStandardModules(engine);
        AddBuildScenes(engine.scenes());
        engine.Start(2);
        engine.Frame();
    }
    void TearDown() override { EventManager::ClearAll(); }

    platform::Engine engine;
};

} // namespace gardentest
