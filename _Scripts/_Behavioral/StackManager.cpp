#include "_Behavioral/StackManager.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/AudioManager.h"
#include "_Managers/SceneSystem.h"
#include "_Managers/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kGrownScale = 1.65f;
constexpr float kCarriedScale = 0.5f;
// Pile geometry in the stack point's space: one bundle's height, one column's depth.
constexpr float kRowHeight = 0.132f;
constexpr float kColumnDepth = 0.24f;
const platform::Vector3 kCarriedEuler{-90, 0, -90};

} // namespace

void StackManager::Start() { StartRoutine(EnableCollider()); }

platform::Routine StackManager::EnableCollider() {
    co_await platform::Wait(0.1f);
    if (platform::Transform* spots = transformPoints.get(); spots && spots->childCount() > 0) {
        if (count >= spots->childCount() || count < 0) count = 0;
        transform().SetPosition(spots->GetChild(count).position());
    }
    platform::Tween::Scale(transform(), kGrownScale, 0.2f).SetDelay(0.3f).SetEase(platform::Ease::OutBack);

    co_await platform::Wait(0.1f);
    auto* box = GetComponent<platform::BoxCollider>();
    if (!box) {
        // Nothing could ever touch it: say so once, rather than leave a bale no one can take.
        platform::Log::Warning(Describe() + ": the bundle has no box collider, so it can never be picked up");
        co_return;
    }
    box->SetEnabled(true);
    isTriggered = true;
}

void StackManager::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Player") && !other.object().CompareTag("Mower")) return;
    if (!isTriggered) return;
    PlayerStats* stats = PlayerStats::instance.get();
    if (!stats || !stats->character) return;
    CharacterController& carrier = *stats->character;
    platform::SceneObject* stackPoint = carrier.stackPoint.get();
    if (!stackPoint) return;

    // A float comparison against the pile before this bundle joins: capacity 10 still takes
    // the eleventh.
    const int n = static_cast<int>(carrier.stackedObjects.size());
    if (stats->carryingCapacity < static_cast<float>(n)) return;
    // Only a bundle that joins the pile has its carrier: one a full character walks over still
    // lies on the lawn, for the bank's run later or the lawn's end to cash in.
    character = stats->character;

    if (SceneSystem* flow = SceneSystem::instance.get();
        flow && flow->isTutorial && flow->hasTutorial && carrier.moneyCounter > 30) {
        flow->isTutorial = false;
        isTutorial = true;
    }

    if (auto* box = GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    transform().SetParent(&stackPoint->transform());

    if (n >= multiplierAmount * carrier.multiplier) {
        carrier.initialCount = n;
        carrier.multiplier += 1;
    }
    const platform::Vector3 place{0, kRowHeight * static_cast<float>(n - carrier.initialCount),
                                  -kColumnDepth * static_cast<float>(carrier.multiplier)};
    platform::Tween::LocalMove(transform(), place, 1.0f);
    platform::Tween::LocalRotate(transform(), kCarriedEuler, 0.8f);
    platform::Tween::Scale(transform(), kCarriedScale, 0.5f);

    carrier.stackedObjects.emplace_back(object());
    isTriggered = false;
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayTakeAudio();
    if (UIManager* hud = UIManager::instance.get()) hud->MoneyFillBarUI(1.0f / stats->carryingCapacity);

    if (object().CompareTag("GreenDollar"))
        stats->dollarAmount += 1;
    else if (object().CompareTag("Gold"))
        stats->goldAmount += 1;
    else if (object().CompareTag("Gem"))
        stats->gemAmount += 1;
}
