/*
 * Opens a slot in two independent steps, marker then furniture, and leaves the merging to the end
 * of the growth tween.
 */
#include "_Behavioral/FurnitureOpener.h"

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/StaticBatch.h"
#include "platform/tween/Tween.h"

void FurnitureOpener::OpenFurniture() {
    // Set before the children are checked, so a slot with missing parts counts as opened too.
    isOpened_ = true;
    const platform::Transform& slot = transform();
    if (slot.childCount() > 1) {
        slot.GetChild(1).object().SetActive(false);
    } else {
        platform::Log::Error(Describe() + ": the furniture slot has no marker (child 1) to hide");
    }
    if (slot.childCount() < 1) {
        platform::Log::Error(Describe() + ": the furniture slot has no furniture (child 0) to open");
        return;
    }
    platform::SceneObject& furniture = slot.GetChild(0).object();
    // The callback runs 0.7 s later, when the furniture may be gone, so it holds a Ref and tests
    // it.
    platform::Ref<platform::SceneObject> standing = furniture;
    platform::Tween::Scale(furniture, 1.0f, kOpenTime)
        .SetEase(platform::Ease::OutElastic)
        .OnComplete([standing] {
            // Merged only now: a part that still grows would leave its batch at once.
            if (platform::SceneObject* piece = standing.get()) platform::StaticBatch::Combine(*piece);
        });
}
