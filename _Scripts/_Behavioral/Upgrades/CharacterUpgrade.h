#pragma once
// CharacterUpgrade: a station on the lawn — the upgrade station, the worker station, the
// butterfly station or the bank, by its flags (none set: the upgrade station). Entering one
// refreshes which HUD buttons the wallet covers and slides the station's panel in; the bank
// takes the carried pile instead. Hiring places the named workers at the station, buying a
// butterfly places the first of each colour.
//
// The component sits on the station's zone (a trigger tagged "BaseElement", child 0 of the
// station). Its panel is a child of the HUD's inGameParent: 1 for the worker station, 6 for
// the butterfly station, 0 otherwise; the panel's first child is the sheet that slides, and
// inGameParent 2 marks the height it slides to.

#include "_Behavioral/Upgrades/BehaviorClass.h"
#include "platform/core/Template.h"
#include "platform/routine/Routine.h"

namespace platform {
class SceneObject;
}

class CharacterUpgrade : public BehaviorClass {
public:
    bool isWorker = false;
    /// Kept for the scene; the station's kind follows from the other flags.
    bool isUpgrade = false;
    /// The HUD panel this station slides in; set at the end of the frame it is enabled in.
    platform::Ref<platform::SceneObject> mainParent;
    /// Kept for the scene; hired workers are built from the three named templates.
    platform::Template worker;
    /// The workers placed when first hired: John, Sara, Adam.
    platform::Template john, sara, adam;
    bool isBank = false;
    bool isAnimal = false;
    /// The butterflies placed on the first purchase of each colour.
    platform::Template greenButterfly, goldButterfly, pinkButterfly;
    /// Kept for the scene; the character comes from BehaviorClass.
    platform::Ref<platform::SceneObject> character;
    float greenDist = 0, goldDist = 0, pinkDist = 0;

    void OnEnable() override;

    /// Refreshes the buttons; the bank takes the pile, the others slide their panel in.
    void EnterBehavior() override;
    /// Gives the character its joystick back and slides the panel out (not at the bank).
    void ExitBehavior() override;

    /// Waits for the end of the frame, then takes this station's panel from the HUD.
    platform::Routine SetMainParent();
    /// After the payment: raises the level of worker `temp` (0 John, 1 Sara, 2 Adam), placing
    /// the worker at the station when it is its first level and speeding it up otherwise, and
    /// redraws its label. Any other value does nothing. Virtual so tests can watch the hiring.
    virtual void InstantiateWorker(int temp);
    /// Buys a butterfly of colour `temp` (0 green, 1 gold, 2 pink) when the diamonds cover
    /// its price, placing it at the station when it is the first of its colour; the butterfly
    /// buttons are refreshed in every case. Virtual so tests can watch the purchase.
    virtual void InstantiateButterfly(float temp);

private:
    /// The sheet that slides: the first child of mainParent, or null.
    [[nodiscard]] platform::SceneObject* Sheet() const;
};
