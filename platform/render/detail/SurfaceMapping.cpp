/*
 * Keeps a mesh as world-space triangles, each with the dot products and the 2x2 matrix that a
 * query needs, and looks up points against that list. Update must run first, since Map reads
 * nothing but the stored triangles. Triangles with next to no area, in the world or in texture
 * space, are dropped while building. Map turns to distances from triangle edges only when the
 * point projects into no triangle.
 */
#include "platform/render/detail/SurfaceMapping.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "platform/render/Mesh.h"

namespace platform::detail {

namespace {
// Weights down to -0.0001 still count as inside, so rounding does not make both neighbours reject
// a point on their shared edge.
constexpr float kInsideTolerance = 1e-4f;

float SegmentDistanceSquared(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    // Clamping t keeps the closest point between a and b: for a = (0,0,0), b = (2,0,0), p =
    // (3,1,0) it goes from 1.5 to 1, and the result is 2. The floor avoids dividing by zero when a
    // equals b.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-20f), 0.0f, 1.0f);
    const Vector3 d = p - (a + ab * t);
    return glm::dot(d, d);
}

// The triangle's mapping from surface offsets (in the frame of +u and its perpendicular) to
// texture coordinates; none when its texture coordinates are degenerate.
std::optional<glm::mat2> UvPerWorld(const Vector3& e1, const Vector3& e2, const Vector3& normal,
                                    const Vector2& d1, const Vector2& d2) {
    const Vector3 t0 = glm::normalize(e1);
    const Vector3 b0 = glm::cross(normal, t0);
    const glm::mat2 edges{{glm::dot(e1, t0), glm::dot(e1, b0)}, {glm::dot(e2, t0), glm::dot(e2, b0)}};
    const glm::mat2 uvEdges{d1, d2};
    if (std::abs(glm::determinant(uvEdges)) < 1e-12f) return std::nullopt;
    // uvEdges equals j0 times edges, so j0 takes offsets along t0 and b0 to texture coordinates;
    // its inverse then gives the surface directions in which only u, or only v, grows.
    const glm::mat2 j0 = uvEdges * glm::inverse(edges);
    const glm::mat2 inverse = glm::inverse(j0);
    const Vector2 t = glm::normalize(inverse * Vector2{1, 0});
    Vector2 b{-t.y, t.x};
    // Of the two perpendiculars to t, a mirrored mapping needs the other one for b to point toward
    // +v.
    if (glm::dot(b, inverse * Vector2{0, 1}) < 0) b = -b;
    return j0 * glm::mat2{t, b};
}
} // namespace

void SurfaceMapping::Update(const Mesh& mesh, const Matrix4& localToWorld) {
    if (built_ && mesh_ == &mesh && meshRevision_ == mesh.revision() && localToWorld_ == localToWorld) return;
    built_ = true;
    mesh_ = &mesh;
    meshRevision_ = mesh.revision();
    localToWorld_ = localToWorld;
    triangles_.clear();
    if (!mesh.hasUV()) return;
    const auto& vertices = mesh.vertices();
    const auto& uv = mesh.uv();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& indices = mesh.triangles(s);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto ia = static_cast<std::size_t>(indices[i]),
                       ib = static_cast<std::size_t>(indices[i + 1]),
                       ic = static_cast<std::size_t>(indices[i + 2]);
            const Vector3 a = Vector3(localToWorld * Vector4(vertices[ia], 1));
            const Vector3 e1 = Vector3(localToWorld * Vector4(vertices[ib], 1)) - a;
            const Vector3 e2 = Vector3(localToWorld * Vector4(vertices[ic], 1)) - a;
            const Vector3 cross = glm::cross(e1, e2);
            const float area = glm::length(cross);
            if (area < 1e-12f) continue;
            const Vector3 normal = cross / area;
            const auto mapping = UvPerWorld(e1, e2, normal, uv[ib] - uv[ia], uv[ic] - uv[ia]);
            if (!mapping) continue;
            Triangle t{a, e1,     e2,     normal, glm::dot(e1, e1), glm::dot(e1, e2), glm::dot(e2, e2),
                       0, uv[ia], uv[ib], uv[ic], *mapping};
            t.inverseDenominator = 1.0f / (t.d00 * t.d11 - t.d01 * t.d01);
            triangles_.push_back(t);
        }
    }
}

std::optional<SurfacePoint> SurfaceMapping::Map(const Vector3& world) const {
    struct Projection {
        float height;
        Vector3 q;
        Vector3 weights;
    };
    auto project = [&world](const Triangle& t) {
        const Vector3 w = world - t.a;
        const float height = glm::dot(w, t.normal);
        const Vector3 q = w - t.normal * height;
        const float d20 = glm::dot(q, t.e1), d21 = glm::dot(q, t.e2);
        // Solves q = v * e1 + u * e2. With e1 = (2,0,0), e2 = (0,2,0) and q = (0.5,1,0), v is 4 *
        // 1 / 16 = 0.25 and u is 4 * 2 / 16 = 0.5, so the weights are 0.25, 0.25, 0.5, in the
        // order of uv0, uv1, uv2.
        const float v = (t.d11 * d20 - t.d01 * d21) * t.inverseDenominator;
        const float u = (t.d00 * d21 - t.d01 * d20) * t.inverseDenominator;
        return Projection{height, q, {1.0f - v - u, v, u}};
    };
    const Triangle* best = nullptr;
    Vector3 bestWeights{0, 0, 0};
    // Holds a height in the first pass and a squared distance in the second; the two are never
    // compared, because the second pass runs only while nothing has been stored.
    float bestScore = std::numeric_limits<float>::max();
    // First the triangles the point projects into: the usual case, and cheap to test.
    for (const Triangle& t : triangles_) {
        const Projection p = project(t);
        if (std::min({p.weights.x, p.weights.y, p.weights.z}) < -kInsideTolerance) continue;
        if (std::abs(p.height) < bestScore) {
            best = &t;
            bestScore = std::abs(p.height);
            bestWeights = p.weights;
        }
    }
    // Beside the surface: the nearest triangle, its mapping carried past its edge.
    if (!best) {
        for (const Triangle& t : triangles_) {
            const Projection p = project(t);
            // q is measured from corner a, so the origin stands for a here.
            const float edge = std::min({SegmentDistanceSquared(p.q, {0, 0, 0}, t.e1),
                                         SegmentDistanceSquared(p.q, t.e1, t.e2),
                                         SegmentDistanceSquared(p.q, t.e2, {0, 0, 0})});
            const float score = edge + p.height * p.height;
            if (score < bestScore) {
                best = &t;
                bestScore = score;
                bestWeights = p.weights;
            }
        }
    }
    if (!best) return std::nullopt;
    const Vector2 uv = best->uv0 * bestWeights.x + best->uv1 * bestWeights.y + best->uv2 * bestWeights.z;
    return SurfacePoint{uv, best->uvPerWorld};
}

} // namespace platform::detail
