#pragma once
// FortuneOverlay: keeps the fortune view's screen parts in step with its wheel group. The spin
// button lives on a screen canvas, so it cannot hang under the group; it takes the group's
// scale instead, which folds it away with the wheel. The view's own camera draws only while
// the group shows, so a closed view adds no pass to the frame (its pointer still touches the
// segments' triggers in the physics step: about 10 µs a headless garden frame, FortuneViewBench).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {
class Camera;
}

class FortuneOverlay : public platform::Component {
public:
    /// The wheel group whose scale is followed.
    platform::Ref<platform::Transform> wheelGroup;
    /// The view's camera, on while the group shows.
    platform::Ref<platform::Camera> viewCamera;

    void LateUpdate() override;
};
