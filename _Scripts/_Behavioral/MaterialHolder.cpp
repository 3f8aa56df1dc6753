/*
 * Applies a floor design or a wall colour to a set of slots and then ends the choice. Both paths
 * go through the same steps: the material reaches the renderers and their slot records, the
 * overlay shrinks, and the character's input and the related object are switched on. Only the
 * floor choice is remembered and folds its panel as well.
 */
#include "_Behavioral/MaterialHolder.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/ObjectSpectations.h"
#include "_Behavioral/PlayerStats.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

namespace {

// The view hangs under a panel that grew to open it, beside an overlay (the grandparent's
// second child) that grew with it.
platform::Transform* OverlayBeside(platform::Transform* panel) {
    // Child 1 of the grandparent is the overlay, so the order of those children matters. A missing
    // panel or grandparent, or fewer than two children, gives null and the callers skip the tween.
    platform::Transform* root = panel ? panel->parent() : nullptr;
    return root && root->childCount() > 1 ? &root->GetChild(1) : nullptr;
}

} // namespace

void MaterialHolder::PutOnSlots(const std::shared_ptr<platform::Material>& material) {
    for (const auto& renderer : objects) {
        if (!renderer) continue;
        renderer->SetSharedMaterial(material);
        if (auto* slot = renderer->object().GetComponent<ObjectSpectations>()) slot->SetMaterial(material);
    }
}

void MaterialHolder::GiveInputBack() {
    CharacterController* character = PlayerStats::instance ? PlayerStats::instance->character.get() : nullptr;
    // The search through the scene is the fallback for when the stats or their character are not
    // there.
    if (!character) character = platform::FindObjectOfType<CharacterController>();
    if (character) character->inputOpen = true;
    platform::SetActive(relatedObjects, true);
}

void MaterialHolder::SelectMaterial(int x) {
    // The index is normalised the same way as the material below: an `x` of 7 stores design 0 and
    // uses material1.
    selectedDesign_ = x == 2 ? 2 : x == 1 ? 1 : 0;
    selectedMaterial_ = x == 2 ? material3 : x == 1 ? material2 : material1;
    PutOnSlots(selectedMaterial_);

    if (platform::Transform* panel = transform().parent()) {
        platform::SceneObject& view = object();
        // The view is switched off only once the 0.4 s shrink is complete, so the folding stays
        // visible.
        platform::Tween::Scale(*panel, 0.0f, 0.4f).SetOwner(*this).OnComplete([&view] {
            view.SetActive(false);
        });
    }
    if (platform::Transform* overlay = OverlayBeside(transform().parent()))
        platform::Tween::Scale(*overlay, 0.0f, 0.4f);
    GiveInputBack();
}

void MaterialHolder::SelectMaterialColor(const platform::Color& color) {
    if (wallMat) {
        PutOnSlots(wallMat);
        wallMat->SetColor(color);
    } else {
        platform::Log::Error(object().Path() +
                             ": MaterialHolder has no wall material to take the mixed colour");
    }
    if (platform::Transform* overlay = OverlayBeside(transform().parent()))
        platform::Tween::Scale(*overlay, 0.0f, 0.4f);
    // Reached without a wall material too, so the character is not left with its input closed.
    GiveInputBack();
}
