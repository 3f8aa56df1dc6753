#pragma once
// Brush: what a paint stamp lays down — its shape, size in world units, turn, colour and how it
// blends with what is there.
//
// Shape: with no texture, a round disc, fully covering out to `hardness` of its radius and
// fading to nothing at the rim. With a texture, the texture stretched over the stamp's square:
// an R8 texture's value, or an RGBA8 texture's alpha, is the coverage, and an RGBA8 texture's
// colour tints `color`.
//
// Blending, per channel, with coverage k and strength a = color.a × k (d is the texel, s the
// brush colour; an R8 target blends its one channel as the colour's red):
//   AlphaBlend  d + (s − d) × a        alpha: d + (1 − d) × a
//   Additive    d + s × a              alpha: d + a
//   Replace     d + (s − d) × k        alpha: d + (color.a − d) × k   (colour alpha ignored as strength)
//   Maximum     max(d, s × a)          alpha: max(d, a)
// Results are clamped to 0..1 and rounded to the texel's bytes.

#include <memory>

#include "platform/core/Math.h"

namespace platform {

class Texture;

enum class BlendMode { AlphaBlend, Additive, Replace, Maximum };

struct Brush {
    /// Shape of the stamp; null is a round disc.
    std::shared_ptr<Texture> texture{};
    /// Width of the stamp across the surface, in world units.
    float size = 1;
    /// Degrees; 0 lays the brush's x along the surface's texture u, positive turns it toward v.
    float rotation = 0;
    /// Round brushes: the fraction of the radius that is fully covered (1 is a hard disc).
    float hardness = 1;
    Color color = Color::White();
    BlendMode blend = BlendMode::AlphaBlend;
};

} // namespace platform
