#pragma once
// MaterialHolder: the design choice of one set of floor slots, kept on the choice view it
// belongs to (the fortune wheel's view, or an automatic choice).
//
// A choice puts the chosen material on every renderer it lists and on the slot record beside
// each (what a piece laid there takes), closes its choice view and gives the character its
// input back. A listed renderer without a slot record (a room's finished floor) just shows the
// design. The wall colour works the same way through one shared wall material.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Material;
class MeshRenderer;
} // namespace platform

class MaterialHolder : public platform::Component {
public:
    /// The slot renderers that show the chosen design.
    std::vector<platform::Ref<platform::MeshRenderer>> objects;
    /// The three floor designs, by design index 0, 1 and 2.
    std::shared_ptr<platform::Material> material1, material2, material3;
    /// The wall material that takes the mixed colour; every wall using it changes at once.
    std::shared_ptr<platform::Material> wallMat;
    /// Shown once the choice is made (the crate that hands out the tiles, say).
    platform::Ref<platform::SceneObject> relatedObjects;

    /// Chooses design `x` (2: the third, 1: the second, anything else: the first), puts it on
    /// every slot, folds the choice view away and gives the character its input back.
    void SelectMaterial(int x);
    /// Puts `wallMat` on every slot, colours it `color`, folds the paint view's overlay away
    /// and gives the character its input back. Without a wall material, says so and changes
    /// no slot.
    void SelectMaterialColor(const platform::Color& color);

    /// The design chosen last, or -1 before any choice.
    [[nodiscard]] int selectedDesign() const noexcept { return selectedDesign_; }
    /// The material chosen last (what the slots hand to the pieces laid on them), or null.
    [[nodiscard]] const std::shared_ptr<platform::Material>& selectedMaterial() const noexcept {
        return selectedMaterial_;
    }

private:
    /// Puts `material` on every listed renderer and its slot record.
    void PutOnSlots(const std::shared_ptr<platform::Material>& material);
    void GiveInputBack();

    int selectedDesign_ = -1;
    std::shared_ptr<platform::Material> selectedMaterial_;
};
