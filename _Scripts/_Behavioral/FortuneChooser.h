#pragma once
// FortuneChooser: the wheel's pointer. Every segment trigger that comes into the pointer's
// trigger becomes the selection, so when the wheel stops the selection is the segment the
// pointer rests on. Leaving is not tracked: the last segment in is the one under the pointer,
// because the segments' triggers meet edge to edge along the pointer's path.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class FortuneChooser : public platform::Component {
public:
    /// The segment that came in last; null until one has passed.
    platform::Ref<platform::SceneObject> selectedSegment;
    /// Its design index.
    int selectedIndex = 0;

    /// Takes a segment trigger that comes in as the selection.
    void OnTriggerEnter(platform::Collider& other) override;
};
