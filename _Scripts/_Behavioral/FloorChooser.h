#pragma once
// FloorChooser: the pad where a design choice starts, used once. A floor pad opens the fortune
// wheel's choice view for its room's slots; a wall pad, at the paint table, opens the paint view
// with the table's close-up camera and puts the character's model out of the close-up. Either
// way the character stands still until the choice is made, and the pad (its parent object) goes
// away. A pad whose view is missing says so and stays in play, since nothing else would give
// the character its input back.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace platform {
class SpriteRenderer;
}
class CharacterController;
class FortuneWheelMesh;

class FloorChooser : public platform::Component {
public:
    /// True: the pad starts the wall colour mixing; false: the floor design choice.
    bool isWall = false;
    /// The floor choice view: carries the MaterialHolder the wheel's result goes to. It hangs
    /// under the panel that grows to open it; the second child of its grandparent is the wheel
    /// group, which grows with it.
    platform::Ref<platform::SceneObject> uiOpen;
    /// The wheel that will choose.
    platform::Ref<FortuneWheelMesh> fortuneWheel;
    /// Design pictures shown beside the wheel, and where they show; each may be unset.
    platform::Sprite sprite1, sprite2;
    platform::Ref<platform::SpriteRenderer> spriteRenderer1, spriteRenderer2;
    /// The paint-mixing view's panel (wall pads), grown to 0.7 when the pad is entered.
    platform::Ref<platform::SceneObject> paintCanvas;
    /// The paint table's close-up camera object (wall pads), shown when the pad is entered.
    platform::Ref<platform::SceneObject> paintCam;

    static constexpr float kPaintViewScale = 0.7f;
    static constexpr float kPaintOpenTime = 0.7f;

    /// The character's working collider ("Mower") steps on: opens the view.
    void OnTriggerEnter(platform::Collider& other) override;

private:
    /// Each shows its view and returns false when there is none to show.
    bool OpenPaintView(CharacterController* character);
    bool OpenChoiceView();
};
