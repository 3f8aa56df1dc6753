#include "_Behavioral/MoverTurn.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

void MoverTurn::Update() {
    if (!platform::Input::GetPointer()) return;
    // The axes are the object's own, so a turn about them is the local rotation turned further
    // on its own side; the position stays where it is.
    const platform::Vector3 axis = yDirection   ? platform::Math::Forward
                                   : zDirection ? platform::Math::Up
                                                : platform::Math::Right;
    const float radians = speed * platform::Time::deltaTime * platform::Math::Deg2Rad;
    platform::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() * glm::angleAxis(radians, axis));
}
