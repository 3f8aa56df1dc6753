#pragma once
// PaintPad: the zone at the paint table where the wall colour is mixed. Walking onto it with
// the character's working collider (tag "Mower") opens the paint view: the view's panel grows,
// the table's close-up camera takes over, the character's model steps aside so it does not
// stand in the close-up, and the character's input stops until the colour is accepted. The
// pad's parent is hidden, so the pad is used once.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class PaintPad : public platform::Component {
public:
    /// The paint view's panel, grown to 0.7 when the pad is entered.
    platform::Ref<platform::SceneObject> paintCanvas;
    /// The paint table's close-up camera object, shown when the pad is entered.
    platform::Ref<platform::SceneObject> paintCam;

    static constexpr float kViewScale = 0.7f;
    static constexpr float kOpenTime = 0.7f;

    void OnTriggerEnter(platform::Collider& other) override;
};
