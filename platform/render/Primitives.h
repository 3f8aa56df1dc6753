#pragma once
// Primitives: ready-made objects — a mesh filter with a shared primitive mesh, a mesh renderer
// with the engine's default white material (or a material of its own in `color`), and, once
// the physics layer has installed its collider maker, the matching collider (a box for the
// cube). Without a collider maker the objects have no collider.

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace platform {

class SceneObject;
class Transform;

enum class PrimitiveType { Cube, Plane, Cylinder, Sphere, Cone };

struct PrimitiveDef {
    /// The object's name; the type's name ("Cube") when empty.
    std::string name{};
    /// Other than white, the renderer gets a "Standard" material of its own in this colour.
    Color color = Color::White();
    Transform* parent = nullptr;
    bool withCollider = true;
};

class Primitives {
public:
    /// Adds the collider of a primitive whose mesh spans `localBounds`.
    using ColliderMaker =
        std::function<void(SceneObject& object, PrimitiveType type, const Bounds& localBounds)>;

    /// Builds a primitive in the active scene (at the parent's origin, or the world's).
    static SceneObject& Create(PrimitiveType type, const PrimitiveDef& def = {});
    static SceneObject& Cube(const PrimitiveDef& def = {}) { return Create(PrimitiveType::Cube, def); }
    /// Installs (or, with an empty function, removes) what adds colliders to new primitives.
    static void SetColliderMaker(ColliderMaker maker);
};

} // namespace platform
