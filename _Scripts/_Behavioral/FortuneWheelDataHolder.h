#pragma once
// FortuneWheelDataHolder: sits on the trigger of one wheel segment and tells the pointer's
// chooser what that segment stands for. It has no behaviour; the trigger's object carries the
// tag "FortuneWheel" so the chooser can tell segments from the wheel's other colliders.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class FortuneWheelDataHolder : public platform::Component {
public:
    /// The segment whose icon (its first child) pops when it is chosen.
    platform::Ref<platform::SceneObject> connectedSegment;
    /// The floor design the segment stands for: 0, 1 or 2.
    int index = 0;
};
