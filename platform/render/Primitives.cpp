/*
 * Builds a scene object for a primitive type by attaching a mesh filter, a mesh renderer and, when
 * it is asked for and a maker is installed, a collider. Meshes are built on first use and held in
 * a static array, so later objects of the type point at the same one. The collider step calls a
 * function installed at run time, so this code needs no physics header.
 */
#include "platform/render/Primitives.h"

#include <array>
#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

namespace platform {

namespace {
// A function-local static is constructed on first use, so a maker can be installed even during
// another file's static initialisation.
Primitives::ColliderMaker& Maker() {
    static Primitives::ColliderMaker maker;
    return maker;
}

const char* NameOf(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Cube:
        return "Cube";
    case PrimitiveType::Plane:
        return "Plane";
    case PrimitiveType::Cylinder:
        return "Cylinder";
    case PrimitiveType::Sphere:
        return "Sphere";
    case PrimitiveType::Cone:
        return "Cone";
    }
    return "Primitive";
}

// Primitives share one mesh per type, as content expects of built-in shapes.
const std::shared_ptr<Mesh>& SharedMesh(PrimitiveType type) {
    // Indexed by the enum's value, Cube 0 to Cone 4: a new PrimitiveType needs a larger array as
    // well as its own case below.
    static std::array<std::shared_ptr<Mesh>, 5> meshes;
    auto& mesh = meshes[static_cast<std::size_t>(type)];
    if (!mesh) {
        switch (type) {
        case PrimitiveType::Cube:
            mesh = PrimitiveMesh::Cube();
            break;
        case PrimitiveType::Plane:
            mesh = PrimitiveMesh::Plane();
            break;
        case PrimitiveType::Cylinder:
            mesh = PrimitiveMesh::Cylinder();
            break;
        case PrimitiveType::Sphere:
            mesh = PrimitiveMesh::Sphere();
            break;
        case PrimitiveType::Cone:
            mesh = PrimitiveMesh::Cone();
            break;
        }
    }
    return mesh;
}
} // namespace

SceneObject& Primitives::Create(PrimitiveType type, const PrimitiveDef& def) {
    SceneObject& object = SceneObject::Create(def.name.empty() ? NameOf(type) : def.name, def.parent);
    const auto& mesh = SharedMesh(type);
    object.AddComponent<MeshFilter>(mesh);
    auto material =
        def.color == Color::White()
            ? Material::Default()
            : Material::Create({.name = std::string(NameOf(type)) + " Material", .color = def.color});
    object.AddComponent<MeshRenderer>(std::move(material));
    // The maker is tested before the call because calling an empty std::function throws.
    if (def.withCollider && Maker()) Maker()(object, type, mesh->bounds());
    return object;
}

void Primitives::SetColliderMaker(ColliderMaker maker) { Maker() = std::move(maker); }

} // namespace platform
