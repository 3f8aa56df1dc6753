#include "_Behavioral/MaterialHolder.h"

#include "_Behavioral/CharacterController.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

void MaterialHolder::SelectMaterial(int x) {
    selectedDesign_ = x == 2 ? 2 : x == 1 ? 1 : 0;
    selectedMaterial_ = x == 2 ? material3 : x == 1 ? material2 : material1;
    for (const auto& slot : objects) {
        if (slot) slot->SetSharedMaterial(selectedMaterial_);
    }

    // The view hangs under a panel that grew to open it, beside an overlay (the grandparent's
    // second child) that grew with it; both fold away.
    if (platform::Transform* panel = transform().parent()) {
        platform::SceneObject& view = object();
        platform::Tween::Scale(*panel, 0.0f, 0.4f).SetOwner(*this).OnComplete([&view] {
            view.SetActive(false);
        });
        if (platform::Transform* root = panel->parent(); root && root->childCount() > 1)
            platform::Tween::Scale(root->GetChild(1), 0.0f, 0.4f);
    }

    if (auto* character = platform::FindObjectOfType<CharacterController>()) character->inputOpen = true;
    if (relatedObjects) relatedObjects->SetActive(true);
}

void MaterialHolder::SelectMaterialColor(const platform::Color& color) {
    for (const auto& slot : objects) {
        if (slot) slot->SetSharedMaterial(wallMat);
    }
    if (wallMat) wallMat->SetColor(color);

    if (platform::Transform* panel = transform().parent()) {
        if (platform::Transform* root = panel->parent(); root && root->childCount() > 1)
            platform::Tween::Scale(root->GetChild(1), 0.0f, 0.4f);
    }
    if (auto* character = platform::FindObjectOfType<CharacterController>()) character->inputOpen = true;
    if (relatedObjects) relatedObjects->SetActive(true);
}
