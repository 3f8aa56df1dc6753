/*
 * Sells the carried pile from its end. A cycle waits, tweens the last bundle into the crate, and
 * the end of that tween credits and removes whichever bundle is last by then. canCount keeps two
 * cycles from running at once, while childCounter, cleared on exit, is held against
 * totalChildCount, taken on entry, to decide whether a cycle sends a bundle.
 */
#include "_Behavioral/Upgrades/MarketBehavior.h"

#include <string>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/StackManager.h"
#include "_Managers/AudioManager.h"
#include "_Managers/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kCycleWait = 0.05f;
constexpr float kDropTime = 0.15f;
} // namespace

void MarketBehavior::EnterBehavior() {
    const CharacterController* c = characterController.get();
    totalChildCount = c ? static_cast<int>(c->stackedObjects.size()) : 0;
    platform::Log::Debug(std::to_string(totalChildCount));
}

void MarketBehavior::CurrentBehavior() {
    if (canCount) return;
    canCount = true;
    StartRoutine(ReleaseCycle());
}

void MarketBehavior::ExitBehavior() { childCounter = 0; }

platform::Routine MarketBehavior::ReleaseCycle() {
    co_await platform::Wait(kCycleWait);
    CharacterController* c = characterController.get();
    // With 3 bundles at entry and the pile not yet empty, cycles that find the count at 0, 1, 2
    // and 3 send a bundle; the one that finds 4 only sets it back to 0, and sending starts over.
    if (!c || totalChildCount < childCounter || c->stackedObjects.empty()) {
        childCounter = 0;
    } else if (transform().childCount() > 0) {
        childCounter += 1;
        if (platform::SceneObject* bundle = c->stackedObjects.back().get()) {
            // Only the parent changes here. The bundle stays in stackedObjects during its flight
            // and leaves it in SellLast.
            bundle->transform().SetParent(&transform().GetChild(0));
            platform::Tween::LocalMove(*bundle, {0, 0, 0}, kDropTime).SetOwner(*this).OnComplete([this] {
                SellLast();
            });
        }
    }
    // Reached on every path through the cycle, even with no character or an empty pile; otherwise
    // CurrentBehavior could never start another one.
    canCount = false;
}

void MarketBehavior::SellLast() {
    platform::Log::Debug("A");
    CharacterController* c = characterController.get();
    if (!c || c->stackedObjects.empty()) return;
    // The reference is copied before pop_back, so the bundle can still be read and hidden once it
    // has left the pile.
    platform::Ref<platform::SceneObject> last = c->stackedObjects.back();
    c->stackedObjects.pop_back();
    platform::SceneObject* bundle = last.get();
    const StackManager* stack = bundle ? bundle->GetComponent<StackManager>() : nullptr;
    PlayerStats* stats = playerStats.get();
    // A bundle without a StackManager pays nothing and makes no sound, but it is still removed and
    // hidden.
    if (stats && stack) {
        stats->IncreaseMoney(stack->coinValue);
        if (AudioManager* audio = AudioManager::instance.get()) audio->PlayCoinAudio();
    }
    if (bundle) bundle->SetActive(false);
    // With a carryingCapacity of 20 the bar is passed -0.05 for one bundle; a capacity of zero
    // skips that call and so the division.
    if (UIManager* hud = UI.get()) {
        hud->RefleshMoney();
        // The bundle has left the back, so the carried-money bar drops by its share, as at
        // the bank; otherwise the bar would stay full after a sale and the notice with it.
        if (stats && stats->carryingCapacity > 0) hud->MoneyFillBarUI(-1.0f / stats->carryingCapacity);
    }
}
