/*
 * Mixes poured paints into one colour, animates the preview toward it and hands the shown colour
 * to the walls on accept. A pour computes its target from the settled mix in colorB, while the
 * tween moves referenceColor and the material together. Accepting reads that shown colour, closes
 * the paint view and passes control to the wall quest.
 */
#include "_Behavioral/FinalColorCalculator.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/MaterialHolder.h"
#include "_Behavioral/Quests/WallQuest.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kCanvasFoldTime = 0.5f;
constexpr float kTableFoldTime = 0.7f;
} // namespace

void FinalColorCalculator::Start() {
    if (isFirstCalculate) colorB = platform::Color::White();
    if (!material) platform::Log::Error(Describe() + ": no preview material; the mix shows nowhere");
}

platform::Color FinalColorCalculator::Blend(const platform::Color& poured,
                                            const platform::Color& previous) noexcept {
    // With 0.6 kept, a channel at 1.0 mixed with a poured 0.5 gives 0.5 + 0.5 * 0.6 = 0.8.
    return {poured.r + (previous.r - poured.r) * kKeptShare, poured.g + (previous.g - poured.g) * kKeptShare,
            poured.b + (previous.b - poured.b) * kKeptShare, poured.a + (previous.a - poured.a) * kKeptShare};
}

void FinalColorCalculator::CalculateColor(const platform::Color& color) {
    colorA = color;
    if (isFirstCalculate) {
        // Setting colorB to the same paint makes the blend below return it unchanged, so the first
        // pour shows at once, not diluted by the initial white.
        isFirstCalculate = false;
        referenceColor = color;
        colorB = color;
        ShowMix(color);
    }
    finalColor = Blend(colorA, colorB);
    // The tween starts from whatever is on show, so the preview doesn't jump. colorB takes the new
    // mix only on completion; until then another pour still blends with the older one.
    platform::Tween::Value<platform::Color>(
        *this, [this] { return referenceColor; },
        [this](platform::Color shown) {
            referenceColor = shown;
            ShowMix(shown);
        },
        finalColor, kBlendTime)
        .OnComplete([this] { colorB = finalColor; });
}

void FinalColorCalculator::ShowMix(const platform::Color& color) {
    if (material) material->SetColor(color);
}

void FinalColorCalculator::SelectMat() {
    // The view folds away over half a second; a second tap in that time is not a new choice.
    if (isAccepted_) return;
    isAccepted_ = true;
    const platform::Color shown = material ? material->color() : referenceColor;
    for (const auto& holder : materialHolder) {
        if (MaterialHolder* walls = holder.get()) walls->SelectMaterialColor(shown);
    }
    if (platform::SceneObject* canvas = colorCanvas.get())
        platform::Tween::Scale(*canvas, 0.0f, kCanvasFoldTime);
    if (platform::SceneObject* table = paintTable.get()) platform::Tween::Scale(*table, 0.0f, kTableFoldTime);
    platform::SetActive(virtualCam, false);
    if (WallQuest* quest = wallQuest.get())
        quest->OpenWallLoader();
    else
        platform::Log::Error(Describe() + ": no wall quest to open the wall loader of");
    // Child 0 is the model that the wall pad's FloorChooser hid when it opened the paint view.
    if (auto* character = platform::FindObjectOfType<CharacterController>();
        character && character->transform().childCount() > 0)
        character->transform().GetChild(0).object().SetActive(true);
}
