#pragma once
// TweenTarget: the transform a move, rotate or scale tween drives.
//
// Call sites pass whatever they hold (a transform, an object, or a Ref to either); a Ref that
// reads as null throws MissingReference here, as any dereference of a dead Ref does.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

class TweenTarget {
public:
    TweenTarget(Transform& transform) noexcept : transform_(&transform) {}
    TweenTarget(SceneObject& object) noexcept : transform_(&object.transform()) {}
    /// Throws MissingReference when `transform` reads as null.
    TweenTarget(const Ref<Transform>& transform) : transform_(&transform.Require()) {}
    /// Throws MissingReference when `object` reads as null.
    TweenTarget(const Ref<SceneObject>& object) : transform_(&object.Require().transform()) {}

    [[nodiscard]] Transform& transform() const noexcept { return *transform_; }

private:
    Transform* transform_;
};

} // namespace platform
