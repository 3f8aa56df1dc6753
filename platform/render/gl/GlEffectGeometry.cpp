/*
 * Builds world-space triangles for sprites, lines and particles and appends them to the caller's
 * vector. Each shape is reduced to quads of four corners, which Quad writes as six vertices, so
 * the result is a triangle list without indices. The vector is not cleared here, so several calls
 * can gather into one. Sprites take their normal from their object, while lines and particles
 * carry a fixed upward one.
 */
#include "platform/render/gl/GlEffectGeometry.h"

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {
// The corners must follow the outline in order, as both triangles share the diagonal from a to c.
void Quad(std::vector<GlVertex>& out, const GlVertex& a, const GlVertex& b, const GlVertex& c,
          const GlVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}
} // namespace

void GlEffectGeometry::Sprite(const SpriteRenderer& renderer, std::vector<GlVertex>& out) {
    if (!renderer.sprite.texture) return;
    const Vector2 size = renderer.size();
    // The pivot is a fraction of the size: size (2, 4) with pivot (0.5, 0) spans (-1, 0) to (1,
    // 4).
    const Vector2 lo = -renderer.pivot * size, hi = (Vector2{1, 1} - renderer.pivot) * size;
    const Vector4 uv = renderer.sprite.uvRect;
    float u0 = uv.x, u1 = uv.x + uv.z, v0 = uv.y, v1 = uv.y + uv.w;
    // Swapping texture coordinates mirrors the picture while the corners, and so the winding, stay
    // as they are.
    if (renderer.flipX) std::swap(u0, u1);
    if (renderer.flipY) std::swap(v0, v1);
    const Matrix4 world = renderer.transform().localToWorldMatrix();
    // The w of 0 keeps the object's position out of the direction.
    const Vector3 normal = glm::normalize(Vector3(world * Vector4{0, 0, -1, 0}));
    auto corner = [&](float x, float y, float u, float v) {
        return GlVertex{Vector3(world * Vector4{x, y, 0, 1}), normal, {u, v}, renderer.color};
    };
    Quad(out, corner(lo.x, lo.y, u0, v0), corner(lo.x, hi.y, u0, v1), corner(hi.x, hi.y, u1, v1),
         corner(hi.x, lo.y, u1, v0));
}

void GlEffectGeometry::Line(const LineRenderer& renderer, const Vector3& eye, std::vector<GlVertex>& out) {
    std::vector<Vector3> points;
    points.reserve(renderer.positions().size() + 1);
    for (const Vector3& p : renderer.positions()) {
        points.push_back(renderer.useWorldSpace ? p : renderer.transform().TransformPoint(p));
    }
    if (points.size() < 2) return;
    // Repeating the first point makes the last segment run back to the start; the reserve above
    // has room for it.
    if (renderer.loop) points.push_back(points.front());

    // Width and colour run along the line's length, first point to last.
    std::vector<float> along(points.size(), 0);
    // Points at 0, 3 and 4 units along the line get t = 0, 0.75 and 1 below.
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    // When all points coincide the length is 0, and 1 stands in to avoid dividing by it.
    const float length = along.back() > 0 ? along.back() : 1;

    std::vector<GlVertex> left(points.size()), right(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An inner point takes its direction from both neighbours, and an end point from its only
        // segment. Adjoining quads share these corners, so no gap opens at a bend.
        const Vector3 next = points[std::min(i + 1, points.size() - 1)];
        const Vector3 prev = points[i == 0 ? 0 : i - 1];
        Vector3 tangent = next - prev;
        // Neighbours at the same place give no direction, and normalising a zero vector would
        // yield NaN.
        if (glm::length(tangent) < 1e-9f) tangent = {1, 0, 0};
        // Square to both the line and the way to the eye, so the strip faces the eye. The product
        // vanishes when the eye lies on the line's own direction, hence the fallback.
        Vector3 side = glm::cross(glm::normalize(tangent), eye - points[i]);
        side = glm::length(side) > 1e-9f ? glm::normalize(side) : Vector3{0, 1, 0};
        const float t = along[i] / length;
        // Widths 0.2 to 0.4 give a half width of 0.15 at t = 0.5.
        const float half = (renderer.startWidth + (renderer.endWidth - renderer.startWidth) * t) * 0.5f;
        const Color color = Lerp(renderer.startColor, renderer.endColor, t);
        left[i] = {points[i] - side * half, {0, 1, 0}, {t, 0}, color};
        right[i] = {points[i] + side * half, {0, 1, 0}, {t, 1}, color};
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        Quad(out, left[i], right[i], right[i + 1], left[i + 1]);
}

void GlEffectGeometry::Billboards(std::span<const Particle> particles, const Vector3& right,
                                  const Vector3& up, std::vector<GlVertex>& out) {
    out.reserve(out.size() + particles.size() * 6);
    for (const Particle& p : particles) {
        // Size is the full side of the square: a size of 2 reaches 1 unit from the centre along
        // each axis.
        const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        Quad(out, {p.position - r - u, {0, 1, 0}, {0, 0}, p.color},
             {p.position - r + u, {0, 1, 0}, {0, 1}, p.color},
             {p.position + r + u, {0, 1, 0}, {1, 1}, p.color},
             {p.position + r - u, {0, 1, 0}, {1, 0}, p.color});
    }
}

} // namespace platform
