/*
 * Runs the wall stage in two steps: StartQuest brings out the table, sets the goal and stacks the
 * pieces, and OpenWallLoader later reveals the loader. The character and the stats are shared with
 * the other quests, which is why the goal is written at the start and the count cleared at the
 * end.
 */
#include "_Behavioral/Quests/WallQuest.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kTableGrowTime = 1.0f;
constexpr float kLoaderGrowTime = 1.0f;

} // namespace

void WallQuest::StartQuest() {
    FindCharacter();
    if (platform::SceneObject* table = paintTable.get()) {
        table->SetActive(true);
        platform::Tween::Scale(*table, 1.0f, kTableGrowTime);
    }
    if (CharacterController* character = characterController.get())
        character->levelEndPercentageChecker = static_cast<float>(wallNumber);
    // Stacked while the loader is still hidden, so the pile is already in order when it appears;
    // at 0.5 spacing the fourth piece sits 1.5 above the first.
    if (platform::SceneObject* pieces = wallParent.get()) StackChildren(*pieces, kPieceSpacing);
    for (const auto& shown : objectToOpens)
        platform::SetActive(shown, true);
    // The first wall quest points the way to the table; the guide's arrow comes with the
    // onboarding, the flag already keeps it to the first time.
    if (platform::Preferences::GetInt("Wall", 0) == 0) platform::Preferences::SetInt("Wall", 1);
    QuestManager::StartQuest();
}

void WallQuest::EndQuest() {
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->levelPassCounter = 0;
}

void WallQuest::OpenWallLoader() {
    platform::SceneObject* loader = wallLoader.get();
    if (!loader) return;
    loader->SetActive(true);
    platform::Tween::Scale(*loader, 1.0f, kLoaderGrowTime).SetEase(platform::Ease::InOutBounce);
}
