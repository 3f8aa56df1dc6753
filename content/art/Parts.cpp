/*
 * Builds scenery from primitives parented to a transform. Create makes the primitive with its
 * colour and optional collider; Part and SolidPart then place it, and SeeThroughPart goes through
 * Part before swapping the material. Position, angles and scale are all local, so they are read in
 * the parent's space.
 */
#include "content/art/Parts.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace art {
namespace {

platform::SceneObject& Create(platform::PrimitiveType type, const char* name, platform::Color color,
                              platform::Transform& parent, bool solid) {
    return platform::Primitives::Create(
        type, {.name = name, .color = color, .parent = &parent, .withCollider = solid});
}

} // namespace

platform::SceneObject& Part(platform::PrimitiveType type, const char* name, platform::Color color,
                            platform::Transform& parent, platform::Vector3 at, platform::Vector3 scale,
                            platform::Vector3 euler) {
    auto& part = Create(type, name, color, parent, false);
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalEulerAngles(euler);
    part.transform().SetLocalScale(scale);
    return part;
}

platform::SceneObject& SolidPart(platform::PrimitiveType type, const char* name, platform::Color color,
                                 platform::Transform& parent, platform::Vector3 at, platform::Vector3 scale) {
    auto& part = Create(type, name, color, parent, true);
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalScale(scale);
    return part;
}

platform::SceneObject& SeeThroughPart(platform::PrimitiveType type, const char* name, platform::Color color,
                                      platform::Transform& parent, platform::Vector3 at,
                                      platform::Vector3 scale) {
    // White is only a stopgap here: the material set next carries the requested colour, whose
    // alpha is the opacity.
    auto& part = Part(type, name, platform::Color::White(), parent, at, scale);
    // The renderer belongs to the primitive that Part has just created, so the swap has to follow
    // that call.
    part.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(
        platform::Material::Create({.name = name, .shader = "Transparent", .color = color}));
    return part;
}

// Sets only the position; parts placed under the returned object's transform take their offsets
// from this point.
platform::SceneObject& Group(platform::Transform& parent, const char* name, platform::Vector3 at) {
    auto& group = parent.object().AddChild(name);
    group.transform().SetLocalPosition(at);
    return group;
}

} // namespace art
