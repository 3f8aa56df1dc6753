#pragma once
// ObjectSpectations: one floor slot. It keeps the material a piece laid on it takes (the room's
// chosen design) and counts itself in its room when the piece is laid.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Material;
}
class FloorCounter;

class ObjectSpectations : public platform::Component {
public:
    /// What a piece laid here takes; the room's design choice sets it.
    std::shared_ptr<platform::Material> mat;
    /// The counter of the slot's room; may be unset (the slot then counts nowhere).
    platform::Ref<FloorCounter> floorCounter;

    /// Counts the slot in its room and returns `mat` (null before any design is set).
    [[nodiscard]] std::shared_ptr<platform::Material> GetMaterial();
    /// `mat` ← `material`.
    void SetMaterial(std::shared_ptr<platform::Material> material) { mat = std::move(material); }
    /// Counts the slot in its room, as GetMaterial does, without the material.
    void CommunicateWithParent();
};
