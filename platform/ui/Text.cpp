/*
 * Builds a text, passing its font size through the clamping setter.
 */
#include "platform/ui/Text.h"

namespace platform {

Text::Text(TextDef def)
    : Graphic(def.color, def.raycastTarget), text_(std::move(def.text)), fontSize_(1),
      alignment_(def.alignment) {
    SetFontSize(def.fontSize);
}

} // namespace platform
