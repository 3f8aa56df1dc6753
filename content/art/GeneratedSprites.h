#pragma once
// Pictures drawn in code for the interface: soft-edged discs and rings, white so that an
// image's colour tints them.

#include "platform/ui/Sprite.h"

namespace art {

/// A filled disc with an antialiased rim.
[[nodiscard]] platform::Sprite Disc();
/// A ring whose band is `thickness` of the radius wide, with a faint fill inside.
[[nodiscard]] platform::Sprite Ring(float thickness = 0.14f, float fill = 0.18f);

} // namespace art
