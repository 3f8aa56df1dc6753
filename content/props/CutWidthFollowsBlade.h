#pragma once
// CutWidthFollowsBlade: the mower cuts as wide as its blade is big (1.3 × the blade's size),
// so a blade-size upgrade mows a wider strip and pays bales sooner.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}
class PositionPainter;

class CutWidthFollowsBlade : public platform::Component {
public:
    platform::Ref<platform::Transform> blade;
    platform::Ref<PositionPainter> painter;
    /// Cut width per unit of blade size.
    float widthPerSize = 1.3f;

    void Update() override;

private:
    float size_ = -1;
};
