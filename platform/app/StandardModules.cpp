/*
 * Hands the engine its input, physics, render and audio modules in that order and returns
 * references to them. It also registers the function that gives primitives their colliders,
 * choosing the shape by primitive type and the size from the bounds passed in. Whether a back end
 * was given also decides which kind of audio module is made.
 */
#include "platform/app/StandardModules.h"

#include "platform/app/Engine.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderModule.h"

namespace platform {
namespace {

// The collider that fits each primitive's mesh, as a designer would expect of a ready-made
// cube or sphere.
void AddPrimitiveCollider(SceneObject& object, PrimitiveType type, const Bounds& bounds) {
    // A new primitive type needs a case here, or it gets no collider.
    switch (type) {
    case PrimitiveType::Sphere:
        object.AddComponent<SphereCollider>({.center = bounds.center, .radius = bounds.extents.x});
        break;
    case PrimitiveType::Cylinder:
    case PrimitiveType::Cone:
        // Radius comes from the half width, height from the full size. A capsule has round ends,
        // so the fit is approximate for cylinders and cones.
        object.AddComponent<CapsuleCollider>(
            {.center = bounds.center, .radius = bounds.extents.x, .height = bounds.size().y});
        break;
    case PrimitiveType::Cube:
    case PrimitiveType::Plane:
        object.AddComponent<BoxCollider>({.center = bounds.center, .size = bounds.size()});
        break;
    }
}

} // namespace

StandardModules AddStandardModules(Engine& engine, std::unique_ptr<RenderBackend> backend) {
    auto& input = engine.AddModule(std::make_unique<InputSystem>());
    auto& physics = engine.AddModule(std::make_unique<PhysicsWorld>());
    // Must be read before the std::move below, which leaves `backend` null; tested later, it would
    // make every run silent.
    const bool drawn = backend != nullptr;
    auto& render = engine.AddModule(std::make_unique<RenderModule>(std::move(backend)));
    auto& audio = engine.AddModule(drawn ? AudioModule::OpenDevice() : std::make_unique<AudioModule>());
    Primitives::SetColliderMaker(AddPrimitiveCollider);
    return {input, physics, render, audio};
}

} // namespace platform
