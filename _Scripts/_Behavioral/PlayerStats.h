#pragma once
// PlayerStats: the owner of the economy in a game scene. On the first run it writes the
// designers' starting values to the store; on every scene start it loads the stored stats
// and prices, applies them to the character (model, walking speed, blade size and spin) and
// shows the wallet. It carries out the purchases paid with money or diamonds, holds the
// counters the money pickup and the bank share, and switches the garden stages on at a gate.
//
// Every operation that writes an entry reloads the mirrored field at once, so the fields
// never run ahead of the store. Designer fields are the first run's values only.
//
// Sections: fields · set-up · wallet · upgrades · workers and butterflies · garden stages.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/routine/Routine.h"

namespace platform {
class Animator;
class Image;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace platform

class CharacterController;

class PlayerStats : public platform::Component {
public:
    platform::Ref<platform::SceneObject> workerUpgradeZone;
    /// Played after every upgrade.
    platform::Ref<platform::ParticleSystem> particle;
    platform::Ref<CharacterController> character;
    bool isGrassTogether = false;
    /// The registered instance: the first living one.
    static inline platform::Ref<PlayerStats> instance;

    float characterSpeed = 0, sawBladeSize = 0, sawBladePower = 0, carryingCapacity = 0;
    int TotalCoin = 0, TotalDiamond = 0;
    float greenDollarMultiplier = 0, goldMultiplier = 0, gemMultiplier = 0;
    /// Bundles of each kind picked up since the last bank deposit.
    int dollarAmount = 0, goldAmount = 0, gemAmount = 0;
    float characterSpeedIncreaseValue = 0, sawBladeSizeIncreaseValue = 0, sawBladePowerIncreaseValue = 0,
          carryingCapacityIncreaseValue = 0;
    int characterSpeedCoinValue = 0, sawBladeSizeCoinValue = 0, sawBladePowerCoinValue = 0,
        carryingCapacityCoinValue = 0;
    int greenButterflyDiamond = 0, goldButterflyDiamond = 0, pinkButterflyDiamond = 0;
    int hireWorkerCoinValue = 0;
    int johnMoney = 0, saraMoney = 0, adamMoney = 0;
    int upgradeWorkerCoinValue = 0;
    /// First-run value of "WorkerUpgrade".
    int workerSpeed = 0;
    /// Units of the running quest; not stored.
    int levelPassCounter = 0;
    /// Designer templates; one without a build is not set.
    platform::Template greenButterfly, goldButterfly, pinkButterfly, worker;
    /// The area in which the grass reacts to the character; moved to the current stage.
    platform::Ref<platform::Transform> grassInteractionArea;
    /// One anchor per garden stage, by "CurrentLevel".
    std::vector<platform::Ref<platform::Transform>> grassAreaHolders;
    /// One root per garden stage, by "CurrentLevel".
    std::vector<platform::Ref<platform::SceneObject>> environments;
    /// Money before the last change; the HUD's counter runs from it.
    int oldMoney = 0;
    platform::Ref<platform::Image> mowFillImage, speedFillImage, capacityFillImage;
    platform::Ref<platform::Animator> mergeAnimator;
    float greenDist = 0, goldDist = 0, pinkDist = 0;

    void Awake() override;
    void Start() override;

    /// On a store whose "FirstPlayValue" is 0: writes the designer values above as the starting
    /// stats, prices and wallet, then sets "FirstPlayValue" to 1. Otherwise writes nothing.
    void FirstTimePlaySetups();
    /// Shows the character's model variant "PowerLevel" and moves the stack point onto it; a
    /// stored level that names no variant shows the first (after an error line).
    void OpenCurrentCharacter();
    /// The model variant shown for "PowerLevel" under model holder `holder`, whose last child
    /// is no variant: the stored level when it names a variant, else 0.
    [[nodiscard]] static int ShownModelVariant(const platform::Transform& holder);
    /// Loads the prices, payout factors and worker prices, and refreshes the HUD's money.
    void SetUpgradeMoneysOnStart();
    /// Loads the stats and wallet and applies speed, blade size and blade spin to the character.
    void SetCharacterValues();

    /// Adds `increaseVal` coins (negative pays) and refreshes the HUD's money.
    void IncreaseMoney(int increaseVal);
    /// Adds `increaseVal` diamonds (negative pays) and refreshes the HUD's diamonds.
    void IncreaseDiamond(int increaseVal);
    /// What the bank adds for a delivery of `dollars` green bales, `golds` gold bundles and
    /// `gems` gem bundles, by the butterflies' factors.
    [[nodiscard]] int BankBonus(int dollars, int golds, int gems) const noexcept;

    /// Merge upgrades, already paid for with the cube: walking speed, blade power (by
    /// sawBladePowerIncreaseValue, its price raised by tier), carrying capacity.
    void UpgradeCharacterSpeed();
    void UpgradeBladePower();
    void UpgradeCarryingCapacity();
    /// Paid with money; does nothing when the wallet is short.
    void UpgradeBladeSize();
    /// The HUD's buttons for the three merge upgrades: each pays the stat's price when the
    /// wallet covers it, raises that price as a bought cube of that kind does, then upgrades.
    /// False (nothing paid) when the wallet is short.
    bool BuyCharacterSpeed();
    bool BuyCarryingCapacity();
    bool BuyBladePower();

    /// Hires or upgrades worker `temp` (0 John, 1 Sara, 2 Adam); nothing when short or for any
    /// other kind.
    void HireWorker(int temp);
    /// Buys a butterfly with diamonds (raising its price by 2, 4, 7 and its bank bonus by
    /// 0.1); nothing when short.
    void GetGreenButterfly();
    void GetGoldButterfly();
    void GetPinkButterfly();
    /// +1 on the agent speed of the character's John, Sara or Adam worker.
    void UpgradeWorker(int tmp);
    /// Places bought butterflies and hired workers again, 0.5 s after it starts.
    platform::Routine ArrangeButterflysOnStart();
    /// Places every hired worker next to the character, faster by its level + 1.
    void SetWorkersOnStart();

    /// Hides the stages before `temp`, shows the next one and moves the grass area.
    void CloseBehindLevels(int temp);
    /// Tweens the grass interaction area to the anchor of "CurrentLevel" over 1 s.
    void MoveGrassArea();
    /// Shows the garden stage of "CurrentLevel".
    void OpenCurrentLevels();

private:
    bool BuyMergeUpgrade(int price, void (*raisePrice)(int), void (PlayerStats::*upgrade)());
    /// Takes `price` coins from the wallet, keeping the counter's starting point.
    void PayMoney(int price);
    /// The feedback after every upgrade: `particle` shown and played.
    void PlayParticle();
    /// Places worker `index` (0 John, 1 Sara, 2 Adam) of `level` near the character.
    void PlaceWorker(int index, int level);
};
