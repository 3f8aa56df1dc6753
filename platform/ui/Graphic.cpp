/*
 * Multiplies a graphic's own colour by its tint for drawing and looks up its UIRect on demand.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"

namespace platform {

Color Graphic::drawColor() const noexcept {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

UIRect* Graphic::rect() const { return GetComponent<UIRect>(); }

} // namespace platform
