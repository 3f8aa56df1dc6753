/*
 * Keeps the wallet, upgrades and prices in step between the store, the fields here and the scene.
 * UpgradeManager reads and writes the stored values; the fields are copies, reread after a write,
 * and SetCharacterValues passes speed, blade size and blade power on to the character. Start
 * stores the designer values on a first run, then loads everything. Purchases compare the price
 * with the copy of the balance, pay, raise the stored price, apply the gain and refresh the HUD.
 * HUD, character and scene references may be absent; the steps that need them are then skipped.
 */
#include "_Behavioral/PlayerStats.h"

#include <string>

#include "_Behavioral/AIWorkerBehavior.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/MoverTurn.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "_Managers/UIManager.h"
#include "_Statics/UpgradeManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using platform::Preferences;
using platform::Vector3;

namespace {

// What one bought power cube adds to its kind's price.
constexpr int kCubePriceRaise = 1500;
// What one upgrade adds to the bar of its station.
constexpr float kFillStep = 0.15f;
constexpr float kGrassAreaMoveTime = 1.0f;

// Looked up at each use instead of being kept; null while there is no HUD, so callers test it.
UIManager* Hud() { return UIManager::instance.get(); }

// The step builds on what the bar shows now: 0.30 becomes 0.45. An unset image is skipped.
void RaiseFill(const platform::Ref<platform::Image>& image) {
    if (platform::Image* fill = image.get()) fill->SetFillAmount(fill->fillAmount() + kFillStep);
}

void CheerMerge(const platform::Ref<platform::Animator>& animator) {
    if (platform::Animator* a = animator.get()) a->SetTrigger("Victory");
}

// Used as a zero-based index into the stage lists; 0 while nothing is stored.
int CurrentLevel() { return Preferences::GetInt("CurrentLevel", 0); }

// The stage lists are content: an index past their end is named once in the log rather than
// read, and the caller leaves the stages as they are.
template <typename T>
bool HasStage(const std::vector<platform::Ref<T>>& list, int index, const PlayerStats& owner,
              const char* name) {
    if (index >= 0 && index < static_cast<int>(list.size())) return true;
    platform::Log::Error(owner.Describe() + ": " + name + " has no entry " + std::to_string(index) +
                         " (it has " + std::to_string(list.size()) + ")");
    return false;
}

} // namespace

void PlayerStats::Awake() {
    // The instance already registered stays, and the newcomer removes its whole object without
    // touching `instance`.
    if (instance && instance.get() != this) {
        platform::Destroy(object());
        return;
    }
    instance = this;
}

void PlayerStats::Start() {
    // A newcomer that gave way in Awake is only waiting for its destruction.
    if (instance.get() != this) return;
    // The order matters: the defaults must be stored before anything is loaded, and the character
    // must be found before its model and values can be set.
    FirstTimePlaySetups();
    character = platform::FindObjectOfType<CharacterController>();
    OpenCurrentCharacter();
    SetUpgradeMoneysOnStart();
    SetCharacterValues();
    // Adds nothing, but brings oldMoney level with the TotalCoin just loaded and refreshes the
    // HUD.
    IncreaseMoney(0);
}

// --- set-up ---------------------------------------------------------------------------------

void PlayerStats::FirstTimePlaySetups() {
    // Any value other than 0 means the defaults were stored in an earlier run. Running the adds
    // below again would pile them on top of the player's progress.
    if (Preferences::GetInt("FirstPlayValue", 0) != 0) return;
    // The entries are absent on a first run, so each add stores the designer value itself.
    UpgradeManager::UpgradeCharacterSpeed(characterSpeed);
    UpgradeManager::UpgradeSizeOfSawBlade(sawBladeSize);
    UpgradeManager::UpgradeCarryingCapacity(carryingCapacity);
    UpgradeManager::UpgradeSawBladePower(sawBladePower);
    UpgradeManager::UpdateTotalCoin(TotalCoin);
    UpgradeManager::IncreaseDiamond(TotalDiamond);
    UpgradeManager::UpgradeWorker(workerSpeed);
    UpgradeManager::IncreaseCarryingCapacityMoney(carryingCapacityCoinValue);
    UpgradeManager::IncreaseCharacterSpeedMoney(characterSpeedCoinValue);
    UpgradeManager::IncreaseSawBladePowerMoney(sawBladePowerCoinValue);
    UpgradeManager::IncreaseSawBladeSizeMoney(sawBladeSizeCoinValue);
    // Set rather than added, so these three hold the designer price whatever was there before.
    Preferences::SetInt("JohnMoney", johnMoney);
    Preferences::SetInt("SaraMoney", saraMoney);
    Preferences::SetInt("AdamMoney", adamMoney);
    // "FirstPlayValue" is still 0 here, so these store the starting prices and grant nothing.
    UpgradeManager::IncreaseGreenButterflyDiamond(greenButterflyDiamond);
    UpgradeManager::IncreaseGoldButterflyDiamond(goldButterflyDiamond);
    UpgradeManager::IncreasePinkButterflyDiamond(pinkButterflyDiamond);
    UpgradeManager::IncreaseSpeedFillBar(1);
    UpgradeManager::IncreaseSizeFillBar(1);
    UpgradeManager::IncreasePowerFillBar(1);
    UpgradeManager::DiamondOnBoardingSituation("Yes");
    // Has to stay behind the butterfly calls, which rely on the flag still being 0.
    Preferences::SetInt("FirstPlayValue", 1);
}

// Shows the model variant chosen by the stored power level and gives its stack point to the
// character. Each early return logs what is missing and leaves the character's stackPoint as it
// was.
void PlayerStats::OpenCurrentCharacter() {
    CharacterController* c = character.get();
    if (!c) return;
    platform::Transform& body = c->transform();
    if (body.childCount() == 0) {
        platform::Log::Error(Describe() + ": the character " + body.object().Path() +
                             " has no model holder (child 0); its model stays as it is");
        return;
    }
    platform::Transform& holder = body.GetChild(0);
    // The holder's last child is not a model variant.
    const int variants = holder.childCount() - 1;
    // A holder with one child gives 0 and an empty one gives -1; both end here, before GetChild is
    // asked for a variant that is not there.
    if (variants < 1) {
        platform::Log::Error(Describe() + ": the model holder " + holder.object().Path() +
                             " has no model variant; its model stays as it is");
        return;
    }
    const int level = UpgradeManager::GetPowerLevel();
    const int shown = ShownModelVariant(holder);
    // Leaving the models as built would show every variant at once.
    if (shown != level) {
        platform::Log::Error(Describe() + ": the model holder " + holder.object().Path() +
                             " has no variant " + std::to_string(level) + " for \"PowerLevel\" (it has " +
                             std::to_string(variants) + "); the first is shown");
    }
    // Variants are hidden by a zero scale, not by deactivating them. With five children, i runs
    // from 0 to 3 and child 4, which is no variant, keeps its scale.
    for (int i = 0; i < variants; ++i)
        holder.GetChild(i).SetLocalScale(platform::Math::Zero);
    platform::Transform& variant = holder.GetChild(shown);
    variant.SetLocalScale(platform::Math::One);
    // Restoring the scale would not be enough for a variant that was saved inactive.
    variant.object().SetActive(true);
    platform::Transform* point = variant.Find("#0/#0");
    if (!point) {
        platform::Log::Error(Describe() + ": the model variant " + variant.object().Path() +
                             " has no stack point (child 0 of its child 0)");
        return;
    }
    c->stackPoint = point->object();
}

// Falls back to 0 for a level outside the variants: with five children, levels 0 to 3 are returned
// as they are, while 4 and -1 give 0. The result is also 0 when there is no variant at all, so the
// caller has to check the count itself. The "minus one" is the same rule OpenCurrentCharacter uses
// for the holder's last child; change both together.
int PlayerStats::ShownModelVariant(const platform::Transform& holder) {
    const int level = UpgradeManager::GetPowerLevel();
    return level >= 0 && level < holder.childCount() - 1 ? level : 0;
}

// Loads the prices and multipliers. Purchases are checked against these copies, so this has to run
// before the first one. SetCharacterValues rereads the butterfly prices as well but not the
// multipliers; each butterfly method rereads its own.
void PlayerStats::SetUpgradeMoneysOnStart() {
    characterSpeedCoinValue = UpgradeManager::GetCharacterSpeedMoney();
    sawBladeSizeCoinValue = UpgradeManager::GetSawBladeSizeMoney();
    sawBladePowerCoinValue = UpgradeManager::GetSawBladePowerMoney();
    carryingCapacityCoinValue = UpgradeManager::GetCarryingCapacityMoney();
    hireWorkerCoinValue = UpgradeManager::GetWorkerValue();
    greenButterflyDiamond = UpgradeManager::GetGreenButterflyValue();
    goldButterflyDiamond = UpgradeManager::GetGoldButterflyValue();
    pinkButterflyDiamond = UpgradeManager::GetPinkButterflyValue();
    greenDollarMultiplier = UpgradeManager::GetGreenDollarMultiplier();
    goldMultiplier = UpgradeManager::GetGoldMultiplier();
    gemMultiplier = UpgradeManager::GetGemMultiplier();
    johnMoney = UpgradeManager::GetJohnMoney();
    saraMoney = UpgradeManager::GetSaraMoney();
    adamMoney = UpgradeManager::GetAdamMoney();
    if (UIManager* hud = Hud()) hud->RefleshMoney();
}

// Rereads the stored values and then applies them, so an upgrade only has to write the store
// before calling this. Values are assigned, not added, which makes repeated calls harmless.
// Without a character the copies are still refreshed.
void PlayerStats::SetCharacterValues() {
    sawBladeSize = UpgradeManager::GetSizeOfSawBlade();
    characterSpeed = UpgradeManager::GetCharacterSpeed();
    sawBladePower = UpgradeManager::GetSawBladePower();
    if (CharacterController* c = character.get()) {
        c->characterSpeed = characterSpeed;
        if (platform::SceneObject* blade = c->sawBlade.get()) {
            blade->transform().SetLocalScale(Vector3{sawBladeSize, sawBladeSize, sawBladeSize});
            // The spinner is looked for on the blade's first child, while the scale goes on the
            // blade itself. The power becomes the spin speed in degrees per second.
            if (blade->transform().childCount() > 0) {
                if (auto* spinner = blade->transform().GetChild(0).object().GetComponent<MoverTurn>())
                    spinner->speed = sawBladePower;
            }
        }
    }
    carryingCapacity = UpgradeManager::GetCarryingCapacity();
    TotalCoin = UpgradeManager::GetTotalCoin();
    TotalDiamond = UpgradeManager::GetTotalDiamond();
    greenButterflyDiamond = UpgradeManager::GetGreenButterflyValue();
    goldButterflyDiamond = UpgradeManager::GetGoldButterflyValue();
    pinkButterflyDiamond = UpgradeManager::GetPinkButterflyValue();
}

// --- wallet ---------------------------------------------------------------------------------

void PlayerStats::IncreaseMoney(int increaseVal) {
    // Taken before the store is changed, so that oldMoney and TotalCoin are the amounts on either
    // side of this change.
    oldMoney = TotalCoin;
    UpgradeManager::UpdateTotalCoin(increaseVal);
    TotalCoin = UpgradeManager::GetTotalCoin();
    if (UIManager* hud = Hud()) hud->RefleshMoney();
}

// Only computes the bonus; paying it is up to the caller. Each kind is cut on its own before the
// sum, so fractions are not pooled: with all multipliers at 0.1, four gems (2.4), three green
// bales (0.6) and three golds (1.2) give 2 + 0 + 1 = 3, not 4.
int PlayerStats::BankBonus(int dollars, int golds, int gems) const noexcept {
    // Each product in single precision, cut toward zero: four gems at 0.1 pay 2, three green
    // bales at 0.1 pay nothing.
    return static_cast<int>(gemMultiplier * static_cast<float>(gems) * 6.0f) +
           static_cast<int>(greenDollarMultiplier * static_cast<float>(dollars) * 2.0f) +
           static_cast<int>(goldMultiplier * static_cast<float>(golds) * 4.0f);
}

// The total is reread before the HUD is refreshed, so the HUD finds the new amount. No earlier
// amount is kept, unlike with money.
void PlayerStats::IncreaseDiamond(int increaseVal) {
    UpgradeManager::IncreaseDiamond(increaseVal);
    TotalDiamond = UpgradeManager::GetTotalDiamond();
    if (UIManager* hud = Hud()) hud->RefleshDiamond();
}

void PlayerStats::PayMoney(int price) {
    // The HUD counts down from the wallet as it was before the payment.
    oldMoney = TotalCoin;
    // There is no check here that the wallet covers the price; callers compare it with TotalCoin
    // first. They also refresh the HUD themselves, once the new price and the gain are in place.
    UpgradeManager::UpdateTotalCoin(-price);
    TotalCoin = UpgradeManager::GetTotalCoin();
}

// --- upgrades -------------------------------------------------------------------------------

void PlayerStats::UpgradeCharacterSpeed() {
    // Charges nothing and raises no price. When bought through BuyMergeUpgrade both have already
    // happened, so the price reread below is the raised one.
    UpgradeManager::UpgradeCharacterSpeed(characterSpeedIncreaseValue);
    characterSpeed = UpgradeManager::GetCharacterSpeed();
    characterSpeedCoinValue = UpgradeManager::GetCharacterSpeedMoney();
    RaiseFill(speedFillImage);
    SetCharacterValues();
    CheerMerge(mergeAnimator);
    PlayParticle();
}

// Like the speed upgrade, this only applies the gain. The new capacity stays in this object's
// field: SetCharacterValues rereads it but passes nothing about it to the character.
void PlayerStats::UpgradeCarryingCapacity() {
    UpgradeManager::UpgradeCarryingCapacity(carryingCapacityIncreaseValue);
    carryingCapacity = UpgradeManager::GetCarryingCapacity();
    RaiseFill(capacityFillImage);
    SetCharacterValues();
    if (UIManager* hud = Hud()) {
        hud->SizeFillBarUI();
        hud->RefleshMoney();
    }
    CheerMerge(mergeAnimator);
    PlayParticle();
}

void PlayerStats::UpgradeBladePower() {
    // The stored price picks the tier; the product is taken in single precision and cut
    // toward zero, so 1001 adds 400 and 4999 adds 1749.
    const int price = UpgradeManager::GetSawBladePowerMoney();
    // The share falls as the price grows, so the raise drops at a tier's edge: 1000 adds 1010,
    // 1001 adds 400, and 5000 adds 1500.
    int raise;
    if (price <= 1000)
        raise = price + 10;
    else if (price <= 3000)
        raise = static_cast<int>(static_cast<float>(price) * 0.4f);
    else if (price <= 4999)
        raise = static_cast<int>(static_cast<float>(price) * 0.35f);
    else
        raise = static_cast<int>(static_cast<float>(price) * 0.3f);
    // Unlike the speed and capacity upgrades, this one raises its own price. A purchase through
    // BuyMergeUpgrade therefore raises it twice.
    UpgradeManager::IncreaseSawBladePowerMoney(raise);
    sawBladePowerCoinValue = UpgradeManager::GetSawBladePowerMoney();
    // Without this the mow-power cube would cost four cubes and change nothing but its price.
    UpgradeManager::UpgradeSawBladePower(sawBladePowerIncreaseValue);
    sawBladePower = UpgradeManager::GetSawBladePower();
    RaiseFill(mowFillImage);
    SetCharacterValues();
    CheerMerge(mergeAnimator);
    PlayParticle();
}

// Checks and pays by itself instead of going through BuyMergeUpgrade, and shows no merge cheer.
// When the money falls short it returns with nothing changed.
void PlayerStats::UpgradeBladeSize() {
    const int price = sawBladeSizeCoinValue;
    if (TotalCoin < price) return;
    PayMoney(price);
    UpgradeManager::UpgradeSizeOfSawBlade(sawBladeSizeIncreaseValue);
    sawBladeSize = UpgradeManager::GetSizeOfSawBlade();
    // The argument is what gets added, not the new price: a price of 100 grows by 120 to 220, so
    // it slightly more than doubles each time.
    UpgradeManager::IncreaseSawBladeSizeMoney(price + 20);
    sawBladeSizeCoinValue = UpgradeManager::GetSawBladeSizeMoney();
    SetCharacterValues();
    if (UIManager* hud = Hud()) {
        hud->SizeFillBarUI();
        hud->RefleshMoney();
    }
    PlayParticle();
}

// The HUD sells the merge upgrades outright: one price per stat, whichever way it is bought,
// so the button pays and raises exactly what a cube of that kind would.
bool PlayerStats::BuyMergeUpgrade(int price, void (*raisePrice)(int), void (PlayerStats::*upgrade)()) {
    // Having exactly the price is enough. On false nothing has been changed.
    if (TotalCoin < price) return false;
    PayMoney(price);
    // Comes before the upgrade because UpgradeBladePower works out its own raise from the stored
    // price. A blade power price of 1000 becomes 2500 here; the 0.4 tier then adds 1000, and the
    // next purchase costs 3500.
    raisePrice(kCubePriceRaise);
    (this->*upgrade)();
    // UpgradeCarryingCapacity does not reread its price, so all three copies are refreshed here
    // whichever upgrade was bought.
    characterSpeedCoinValue = UpgradeManager::GetCharacterSpeedMoney();
    sawBladePowerCoinValue = UpgradeManager::GetSawBladePowerMoney();
    carryingCapacityCoinValue = UpgradeManager::GetCarryingCapacityMoney();
    if (UIManager* hud = Hud()) hud->RefleshMoney();
    return true;
}

// The three Buy methods differ only in the price copy, the function that raises the stored price
// and the upgrade they pass on.
bool PlayerStats::BuyCharacterSpeed() {
    return BuyMergeUpgrade(characterSpeedCoinValue, UpgradeManager::IncreaseCharacterSpeedMoney,
                           &PlayerStats::UpgradeCharacterSpeed);
}

bool PlayerStats::BuyCarryingCapacity() {
    return BuyMergeUpgrade(carryingCapacityCoinValue, UpgradeManager::IncreaseCarryingCapacityMoney,
                           &PlayerStats::UpgradeCarryingCapacity);
}

bool PlayerStats::BuyBladePower() {
    return BuyMergeUpgrade(sawBladePowerCoinValue, UpgradeManager::IncreaseSawBladePowerMoney,
                           &PlayerStats::UpgradeBladePower);
}

void PlayerStats::PlayParticle() {
    if (platform::ParticleSystem* p = particle.get()) {
        // Activated before Play, as the effect's object may still be inactive.
        p->object().SetActive(true);
        p->Play();
    }
}

// --- workers and butterflies ----------------------------------------------------------------

void PlayerStats::HireWorker(int temp) {
    // There are three workers; any other kind would be charged Adam's price for nobody.
    if (temp < 0 || temp > 2) return;
    // The numbering 0 John, 1 Sara, 2 Adam is shared with PlaceWorker and UpgradeWorker. The price
    // is fixed here, before the update below can change it.
    const int price = temp == 0 ? johnMoney : temp == 1 ? saraMoney : adamMoney;
    if (TotalCoin < price) return;
    PayMoney(price);
    if (temp == 0)
        UpgradeManager::UpdateJohnMoney();
    else if (temp == 1)
        UpgradeManager::UpdateSaraMoney();
    else
        UpgradeManager::UpdateAdamMoney();
    if (CharacterController* c = character.get()) {
        if (CharacterUpgrade* station = c->characterUpgrade.get()) station->InstantiateWorker(temp);
    }
    // Only the hired worker's price was updated, so only that copy is reread.
    if (temp == 0)
        johnMoney = UpgradeManager::GetJohnMoney();
    else if (temp == 1)
        saraMoney = UpgradeManager::GetSaraMoney();
    else
        adamMoney = UpgradeManager::GetAdamMoney();
    SetCharacterValues();
    if (UIManager* hud = Hud()) hud->RefleshMoney();
}

// Paid in diamonds, so oldMoney and the money display stay out of it. The current price is paid
// first, then the next one rises by 2. The multiplier is reread after that call, and
// SetCharacterValues picks up the new price.
void PlayerStats::GetGreenButterfly() {
    if (TotalDiamond < greenButterflyDiamond) return;
    UpgradeManager::IncreaseDiamond(-greenButterflyDiamond);
    TotalDiamond = UpgradeManager::GetTotalDiamond();
    UpgradeManager::IncreaseGreenButterflyDiamond(2);
    greenDollarMultiplier = UpgradeManager::GetGreenDollarMultiplier();
    SetCharacterValues();
    if (UIManager* hud = Hud()) hud->RefleshDiamond();
}

// Same steps as GetGreenButterfly, with a raise of 4: a price of 10 becomes 14.
void PlayerStats::GetGoldButterfly() {
    if (TotalDiamond < goldButterflyDiamond) return;
    UpgradeManager::IncreaseDiamond(-goldButterflyDiamond);
    TotalDiamond = UpgradeManager::GetTotalDiamond();
    UpgradeManager::IncreaseGoldButterflyDiamond(4);
    goldMultiplier = UpgradeManager::GetGoldMultiplier();
    SetCharacterValues();
    if (UIManager* hud = Hud()) hud->RefleshDiamond();
}

// Same steps again with a raise of 7; the multiplier reread here is the one BankBonus applies to
// gems.
void PlayerStats::GetPinkButterfly() {
    if (TotalDiamond < pinkButterflyDiamond) return;
    UpgradeManager::IncreaseDiamond(-pinkButterflyDiamond);
    TotalDiamond = UpgradeManager::GetTotalDiamond();
    UpgradeManager::IncreasePinkButterflyDiamond(7);
    gemMultiplier = UpgradeManager::GetGemMultiplier();
    SetCharacterValues();
    if (UIManager* hud = Hud()) hud->RefleshDiamond();
}

void PlayerStats::UpgradeWorker(int tmp) {
    // A worker that has not been placed has an empty reference, and nothing is raised.
    CharacterController* c = character.get();
    if (!c) return;
    const platform::Ref<AIWorkerBehavior>& worker = tmp == 0   ? c->johnWorker
                                                    : tmp == 1 ? c->saraWorker
                                                               : c->adamWorker;
    // Raised for good: the worker keeps it also after it next leaves grass.
    if (AIWorkerBehavior* agent = worker.get()) agent->RaiseSpeed(1.0f);
}

platform::Routine PlayerStats::ArrangeButterflysOnStart() {
    co_await platform::Wait(0.5f);
    CharacterController* c = character.get();
    if (!c) co_return;
    // Read after the wait, so the butterflies line up behind where the character stands by then.
    // With the character at z = 5 they appear at z = -35, -37 and -39.
    const Vector3 p = c->transform().position();
    const auto place = [&](const char* amountKey, const platform::Template& butterfly, float back) {
        // A butterfly needs a stored amount above 0 and a template that can be built; otherwise it
        // is skipped and the others are still placed.
        if (Preferences::GetInt(amountKey, 0) > 0 && butterfly.build)
            platform::Instantiate(butterfly, p + Vector3{0, 0, back}, platform::Math::Identity());
    };
    place("PinkButterflyAmount", pinkButterfly, -40.0f);
    place("GreenButterflyAmount", greenButterfly, -42.0f);
    place("GoldButterflyAmount", goldButterfly, -44.0f);
    // Workers follow from here, so they also wait the half second and are not placed when there is
    // no character.
    SetWorkersOnStart();
}

void PlayerStats::SetWorkersOnStart() {
    // The array order has to match the worker numbering, since the position is passed to
    // PlaceWorker as the index. A level of 0 places nobody.
    const int levels[] = {UpgradeManager::GetJohnLevel(), UpgradeManager::GetSaraLevel(),
                          UpgradeManager::GetAdamLevel()};
    for (int i = 0; i < 3; ++i) {
        if (levels[i] > 0) PlaceWorker(i, levels[i]);
    }
}

void PlayerStats::PlaceWorker(int index, int level) {
    CharacterController* c = character.get();
    if (!c || !worker.build) return;
    const Vector3 offset = index == 1 ? Vector3{-6, 0, -10} : Vector3{-7, 0, -8};
    platform::SceneObject& placed =
        platform::Instantiate(worker, c->transform().position() + offset, platform::Math::Identity());
    // Kept on the character under the worker's number, which is where UpgradeWorker looks for it.
    if (AIWorkerBehavior* agent = placed.GetComponent<AIWorkerBehavior>()) {
        (index == 0 ? c->johnWorker : index == 1 ? c->saraWorker : c->adamWorker) = agent;
        // Added to the speed the template brings along: level 1 gives 2 more, level 3 gives 4
        // more.
        agent->speed += static_cast<float>(level + 1);
    }
    if (UIManager* hud = Hud()) hud->ChangeWorkerStateOnUI(index);
}

// --- garden stages --------------------------------------------------------------------------

void PlayerStats::CloseBehindLevels(int temp) {
    // `temp` is a count, not an index: it may equal the list's size, which hides every stage
    // listed. Anything larger is logged and changes nothing.
    if (temp > static_cast<int>(environments.size())) {
        // Called only for its log line; temp - 1 is past the end here, so the result is known to
        // be false.
        HasStage(environments, temp - 1, *this, "environments");
        return;
    }
    for (int i = 0; i < temp; ++i) {
        if (platform::SceneObject* stage = environments[static_cast<std::size_t>(i)].get())
            stage->SetActive(false);
    }
    // The stage to show comes from the stored level, not from `temp`: with a stored level of 1 and
    // temp = 2, stages 0 and 1 are hidden and stage 2 is shown. After the last stage there is no
    // next one, and that is not logged as an error.
    const int next = CurrentLevel() + 1;
    if (next >= 0 && next < static_cast<int>(environments.size())) {
        if (platform::SceneObject* stage = environments[static_cast<std::size_t>(next)].get())
            stage->SetActive(true);
    }
    MoveGrassArea();
}

void PlayerStats::MoveGrassArea() {
    const int level = CurrentLevel();
    if (!HasStage(grassAreaHolders, level, *this, "grassAreaHolders")) return;
    platform::Transform* area = grassInteractionArea.get();
    platform::Transform* anchor = grassAreaHolders[static_cast<std::size_t>(level)].get();
    // Entries may be unset even when the index is in range; the area then stays where it is.
    if (!area || !anchor) return;
    platform::Tween::Move(*area, anchor->position(), kGrassAreaMoveTime);
}

// Only switches the current stage on. Stages that are already active stay so; hiding them is left
// to CloseBehindLevels.
void PlayerStats::OpenCurrentLevels() {
    const int level = CurrentLevel();
    if (!HasStage(environments, level, *this, "environments")) return;
    if (platform::SceneObject* stage = environments[static_cast<std::size_t>(level)].get())
        stage->SetActive(true);
}
