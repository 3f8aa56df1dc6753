// CharacterController, continued: the station dwell, the bank delivery and the carry points
// of renovation items.
#include <algorithm>
#include <string>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/StackManager.h"
#include "_Behavioral/Upgrades/BehaviorClass.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "_Managers/AudioManager.h"
#include "_Managers/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace {

// The dwell counter grows three times as fast as physics time: entry after about 1/3 s.
constexpr float kDwellRate = 3;
// The ring is full at 0.8 but the station is entered past 1, so the ring stands full for the last
// fifth of the dwell: at 3 per second it fills in about 0.27 s and entry follows at about 0.33 s.
constexpr float kRingFullAt = 0.8f;
constexpr float kEnterAt = 1;
// A delivered bundle sinks this far below the bank's zone, and each starts a little after the
// one before, so the pile pours in rather than dropping as one block.
const platform::Vector3 kSunk{0, -2, 0};
constexpr float kSinkTime = 0.5f;
// Bundle n of a delivery starts n times this after the first: the hundredth waits 99 * 0.0055,
// about 0.54 s, and lands half a second later.
constexpr float kPourStep = 0.0055f;
// This has to outlast the sink and the stagger together: 1.3 s less the 0.5 s sink leaves 0.8 s,
// about 145 steps of kPourStep. Raise it if bigger piles or a slower pour are wanted.
constexpr float kCloseDelay = 1.3f;

// The ring hangs under the zone's parent, beside the zone and not below it. A zone without a
// parent, a broken path or a child without an Image all give null, which SetRingFill reports.
platform::Image* RingOf(const platform::SceneObject& zone) {
    const platform::Transform* station = zone.transform().parent();
    if (!station) return nullptr;
    platform::Transform* ring = station->Find("#1/#0/#2");
    return ring ? ring->object().GetComponent<platform::Image>() : nullptr;
}

} // namespace

// --- stations ------------------------------------------------------------------------------

CharacterController::StationZone& CharacterController::ZoneRecord(platform::SceneObject& zone) {
    // Zones that went away leave their records behind; drop them while looking.
    std::erase_if(stationZones_, [](const StationZone& r) { return !r.zone; });
    // The returned reference points into stationZones_, and the next ZoneRecord call may erase or
    // add entries, so use it within the current call and do not keep it.
    for (StationZone& record : stationZones_) {
        if (record.zone.get() == &zone) return record;
    }
    return stationZones_.emplace_back(StationZone{.zone = zone});
}

// Clearing `leaving` withdraws an exit that LeaveStations has not handled yet, so stepping out and
// back in between two physics steps keeps the dwell. A zone without a CharacterUpgrade sets
// characterUpgrade to null.
void CharacterController::EnterStation(platform::Collider& zone) {
    characterUpgrade = zone.object().GetComponent<CharacterUpgrade>();
    ZoneRecord(zone.object()).leaving = false;
}

void CharacterController::DwellInStation(platform::Collider& zone) {
    StationZone& record = ZoneRecord(zone.object());
    record.leaving = false;
    // Several of the character's colliders can report the same zone in one physics step. Only the
    // first report counts, otherwise the dwell would run faster and CurrentBehavior would be
    // called more than once per step.
    if (record.lastStep == platform::Time::fixedTime) return;
    record.lastStep = platform::Time::fixedTime;
    BehaviorClass* station = zone.object().GetComponent<BehaviorClass>();

    if (!isEntered) {
        // The counter belongs to the character and not to the zone's record, so all zones share
        // one dwell.
        secCounter += kDwellRate * platform::Time::fixedDeltaTime;
        // The ring sweeps round as the counter rises, so a player sees the station taking
        // before it is full.
        SetRingFill(record, secCounter > kRingFullAt ? 1 : secCounter / kRingFullAt);
    }
    // EnterBehavior runs once per stay, and CurrentBehavior follows in that same step and in each
    // later step of the stay.
    if (secCounter > kEnterAt && !isEntered) {
        isEntered = true;
        if (station) station->EnterBehavior();
    }
    if (isEntered && station) station->CurrentBehavior();
}

void CharacterController::FixedUpdate() { LeaveStations(); }

// Exits are only marked with `leaving` and carried out here, at the next physics step, which gives
// a renewed contact the chance to cancel them.
void CharacterController::LeaveStations() {
    for (StationZone& record : stationZones_) {
        if (!record.leaving) continue;
        record.leaving = false;
        record.lastStep = -1;
        // The shared dwell is reset before the zone is looked up, so a station destroyed under the
        // character does not leave isEntered set and block the next one.
        secCounter = 0;
        isEntered = false;
        platform::SceneObject* zone = record.zone.get();
        if (!zone) continue;
        // This also runs when the character left before the dwell was complete, so ExitBehavior
        // can come without an EnterBehavior before it.
        if (BehaviorClass* station = zone->GetComponent<BehaviorClass>()) station->ExitBehavior();
        SetRingFill(record, 0);
    }
}

void CharacterController::SetRingFill(StationZone& record, float amount) {
    platform::SceneObject* zone = record.zone.get();
    if (!zone) return;
    if (platform::Image* ring = RingOf(*zone)) {
        ring->SetFillAmount(amount);
    } else if (!record.ringMissingTold) {
        // The flag is kept in the zone's record, so the warning comes once per zone and not at
        // each step of the dwell.
        record.ringMissingTold = true;
        platform::Log::Warning(zone->Path() +
                               ": the station has no ring image at child 2 of child 0 of child 1 of its "
                               "parent, so its dwell shows nothing");
    }
}

// --- the bank ------------------------------------------------------------------------------

void CharacterController::SendMoneysToTheMarket(platform::SceneObject& movePoint) {
    PlayerStats* stats = PlayerStats::instance.get();
    const platform::Ref<platform::SceneObject> bank = movePoint;
    for (const platform::Ref<platform::SceneObject>& bundleRef : stackedObjects) {
        platform::SceneObject* bundle = bundleRef.get();
        if (!bundle) continue;
        const StackManager* stack = bundle->GetComponent<StackManager>();
        // The value is read now and copied into the callback, so the payment does not need the
        // bundle once it has landed. A bundle without a StackManager pays 0.
        const int coinValue = stack ? stack->coinValue : 0;
        bundle->transform().SetParent(&movePoint.transform());
        platform::Tween::LocalMove(*bundle, kSunk, kSinkTime).SetDelay(delayVal).OnComplete([coinValue] {
            PlayerStats* payer = PlayerStats::instance.get();
            if (!payer) return;
            payer->IncreaseMoney(coinValue);
            if (AudioManager* audio = AudioManager::instance.get()) audio->PlayCoinAudio();
            if (UIManager* hud = UIManager::instance.get()) {
                // Each landed bundle takes one carrying place off the bar: with a capacity of 50
                // it changes by -0.02.
                hud->MoneyFillBarUI(-1.0f / payer->carryingCapacity);
                hud->SetButtonsColorsByMoney();
            }
        });
        multiplier = 1;
        delayVal += kPourStep;
        StartRoutine(CloseMoneys(bank));
    }

    if (stats) {
        // The bonus is worked out from the carried amounts before they are zeroed, and is paid at
        // once, while the bundles pay one by one as they land.
        const int bonus = stats->BankBonus(stats->dollarAmount, stats->goldAmount, stats->gemAmount);
        if (bonus >= 1) stats->IncreaseMoney(bonus);
        stats->gemAmount = 0;
        stats->dollarAmount = 0;
        stats->goldAmount = 0;
    }
    // The next delivery must start without delay, or its first bundle would wait behind this whole
    // pile.
    delayVal = 0;
    stackedObjects.clear();
    initialCount = 0;
}

// The reference is taken by value because the routine outlives its caller's variables during the
// wait; the bank itself may be gone by then, hence the check after it.
platform::Routine CharacterController::CloseMoneys(platform::Ref<platform::SceneObject> movePoint) {
    co_await platform::Wait(kCloseDelay);
    platform::SceneObject* bank = movePoint.get();
    if (!bank) co_return;
    const platform::Transform& t = bank->transform();
    // Counting starts at 1, so child 0 of the bank is left as it is.
    for (int i = 1; i < t.childCount(); ++i)
        t.GetChild(i).object().SetActive(false);
}

// --- renovation items ----------------------------------------------------------------------

void CharacterController::CollectItems(platform::SceneObject& item, float height, bool isCollectBack) {
    (void)isCollectBack; // the front point is this call's whole point
    CollectOn(collectPointFront, item, height);
}

void CharacterController::CollectItemsOnBack(platform::SceneObject& item, float height, bool isCollectBack) {
    (void)isCollectBack;
    CollectOn(collectPointBack, item, height);
}

// The Place methods and RemoveTrashes take pieces from the point remembered here. junkCapacity
// counts the pieces carried and itemNumber adds up their heights: two pieces of 0.5 give 2 and
// 1.0, and laying one gives 1 and 0.5, since lastHeight is what gets subtracted.
void CharacterController::CollectOn(const platform::Ref<platform::SceneObject>& point,
                                    platform::SceneObject& item, float height) {
    collectPoint = point;
    if (platform::SceneObject* p = collectPoint.get()) item.transform().SetParent(&p->transform());
    lastHeight = height;
    itemNumber += height;
    junkCapacity += 1;
}

// Unlike CollectOn, this leaves junkCapacity and lastHeight alone, so the item does not count as a
// piece to lay.
void CharacterController::RemoveItems(platform::SceneObject& item, float height) {
    if (platform::SceneObject* point = collectPoint.get()) item.transform().SetParent(&point->transform());
    itemNumber += height;
}
