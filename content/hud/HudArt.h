#pragma once
// The HUD's pictures, drawn in code: rounded boxes at the aspect of the element that shows
// them (so their corners stay round however wide the box), a star, and the house badge of
// the renovation cover. All white or in their own colours; an image's colour tints them.

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace hud {

/// A white box of `size` canvas pixels with corners of `radius` pixels, antialiased.
[[nodiscard]] platform::Sprite RoundedBox(platform::Vector2 size, float radius);
/// A button face: a rounded box whose lower lip is a shade darker, so it reads as raised.
[[nodiscard]] platform::Sprite ButtonFace(platform::Vector2 size, float radius);
/// A white ring whose band runs from `inner` to 1 of the picture's half width, antialiased on
/// both edges; the same picture serves every ring of that band.
[[nodiscard]] platform::Sprite RingBand(float inner);
/// A white five-pointed star.
[[nodiscard]] platform::Sprite Star();
/// A white diamond (a square on its point) with a lighter upper facet.
[[nodiscard]] platform::Sprite Gem();
/// The game's badge: a little house on a sunny disc, in its own colours.
[[nodiscard]] platform::Sprite HouseBadge();

} // namespace hud
