// Tween::Fade: image alpha fades, the UI's tween on top of the tween facility's value tweens.
// The graphic owns the fade, so it ends silently with the graphic and Tween::Kill(graphic)
// stops it.

#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace platform {

TweenHandle Tween::Fade(Graphic& graphic, float alpha, float duration) {
    return Value<float>(
        graphic, [&graphic] { return graphic.alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); }, alpha,
        duration);
}

} // namespace platform
