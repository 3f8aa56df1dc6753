#pragma once
// RingFillShow: shows a station's dwell on the ground. The dwell fills the ring image at
// child 2 of child 0 of child 1 of the station; until images can be drawn in the world, this
// grows a disc inside the painted ring with that fill, so a player sees the station taking.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Transform;
} // namespace platform

class RingFillShow : public platform::Component {
public:
    platform::Ref<platform::Image> ring;
    /// Scaled to (fill × full size) on x and z.
    platform::Ref<platform::Transform> disc;
    float fullSize = 1;

    void Update() override;

private:
    float shown_ = -1;
};
