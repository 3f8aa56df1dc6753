#pragma once
// GlEffectGeometry: the triangles of what is rebuilt every frame on the CPU — sprite quads,
// camera-facing line strips and particle billboards — in world space, ready for GlStream.

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/GlVertex.h"

namespace platform {

class LineRenderer;
class SpriteRenderer;
struct Particle;

class GlEffectGeometry {
public:
    /// The sprite's quad in its object's XY plane, tinted by the renderer's colour.
    static void Sprite(const SpriteRenderer& renderer, std::vector<GlVertex>& out);
    /// The line as a strip of quads turned toward the eye at `eye` (for an orthographic view,
    /// pass the point far behind the line along the view direction).
    static void Line(const LineRenderer& renderer, const Vector3& eye, std::vector<GlVertex>& out);
    /// One square per particle, spanned by the view's `right` and `up` (unit vectors).
    static void Billboards(std::span<const Particle> particles, const Vector3& right, const Vector3& up,
                           std::vector<GlVertex>& out);
};

} // namespace platform
