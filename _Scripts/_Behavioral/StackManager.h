#pragma once
// StackManager: a money bundle — a bale of cut grass, a gold bundle or a gem bundle by its tag
// ("GreenDollar", "Gold", "Gem") — on its way from the lawn to the character's back and on to
// the bank or the market.
//
// A patch's measurement makes the bundle at the character with scale zero and hands it its
// spots and its index; the bundle then moves to its spot, grows, and becomes pickable 0.2 s
// after it was made (before it has grown: a character standing on the spot takes it at once).
// The first touch of the character's feet or mower stacks it on the character's back, in
// columns of `multiplierAmount`.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Transform;
}

class CharacterController;
class UIManager;

class StackManager : public platform::Component {
public:
    /// The carrier, set on pickup.
    platform::Ref<CharacterController> character;
    /// Kept for the scene.
    platform::Ref<UIManager> UI;
    /// The bundle may be picked up.
    bool isTriggered = false;
    bool canMove = false;
    /// Money the bank or the market pays for this bundle.
    int coinValue = 0;
    int money = 0;
    /// The parent of the spots of the patch that made this bundle.
    platform::Ref<platform::Transform> transformPoints;
    /// Which spot under `transformPoints` the bundle goes to (wrapped to the first when past
    /// the last).
    int count = 0;
    int initialCount = 0;
    bool enterOnce = false;
    /// Bundles per column of the pile on the character's back.
    int multiplierAmount = 5;
    int multiplier = 0;
    /// This bundle opened the bank step of the tutorial.
    bool isTutorial = false;

    /// Starts the appearance once the measurement has handed the bundle its spot.
    void Start() override;
    /// A collider tagged "Player" or "Mower": the pickup.
    void OnTriggerEnter(platform::Collider& other) override;

    /// After 0.1 s moves to its spot and grows to 1.65 (0.3 s later, over 0.2 s); after
    /// another 0.1 s switches its collider on and becomes pickable.
    platform::Routine EnableCollider();
};
