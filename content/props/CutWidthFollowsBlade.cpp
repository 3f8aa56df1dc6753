/*
 * Sets the painter's brush size from the blade's x scale, writing only when that scale differs
 * from the last one.
 */
#include "content/props/CutWidthFollowsBlade.h"

#include "Garden/Scripts/PositionPainter.h"
#include "platform/core/Transform.h"

void CutWidthFollowsBlade::Update() {
    const platform::Transform* b = blade.get();
    PositionPainter* p = painter.get();
    if (!b || !p || b->localScale().x == size_) return;
    size_ = b->localScale().x;
    p->_removeBrush.size = widthPerSize * size_;
}
