#pragma once
// BehaviorClass: a station zone that does nothing by itself, with the three things every
// station works with: the HUD, the stats and the player's character. They are looked up in
// the scene when the zone wakes and again whenever it is enabled, so a station that comes
// back after a scene change finds the new ones.

#include "_Behavioral/Upgrades/BaseBehaviorClass.h"
#include "platform/core/Ref.h"

class CharacterController;
class PlayerStats;
class UIManager;

class BehaviorClass : public BaseBehaviorClass {
public:
    platform::Ref<UIManager> UI;
    platform::Ref<PlayerStats> playerStats;
    platform::Ref<CharacterController> characterController;

    void Awake() override;
    void OnEnable() override;

    void EnterBehavior() override {}
    void CurrentBehavior() override {}
    void ExitBehavior() override {}

    /// Finds the HUD, the stats and the character in the scene (null where there is none).
    void RefferanceSetter();
};
