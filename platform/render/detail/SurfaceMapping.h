#pragma once
// SurfaceMapping: finds where a world point lies on a mesh's surface in texture coordinates,
// and how texture coordinates change as one moves along the surface there.
//
// The point is projected onto the plane of each triangle; the triangle it falls in (the
// nearest such when several do, as on a folded mesh) gives its texture coordinates by
// barycentric weights. A point beside the surface takes the nearest triangle and extrapolates
// its mapping, so a stamp centred just off the edge still paints the part that overlaps.
//
// The triangles are kept in world space and rebuilt only when the mesh or the transform moved.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat2x2.hpp>

#include "platform/core/Math.h"

namespace platform {

class Mesh;

namespace detail {

struct SurfacePoint {
    Vector2 uv;
    /// Texture-coordinate change per world unit along the surface, as columns: moving along the
    /// surface's t axis (the world direction of +u) and along its b axis (perpendicular to t in
    /// the surface, toward +v).
    glm::mat2 uvPerWorld{1.0f};
};

class SurfaceMapping {
public:
    /// Rebuilds the world triangles when `mesh`, its revision or `localToWorld` changed.
    void Update(const Mesh& mesh, const Matrix4& localToWorld);
    /// The surface point at `world`; none when no triangle has usable texture coordinates.
    [[nodiscard]] std::optional<SurfacePoint> Map(const Vector3& world) const;

private:
    struct Triangle {
        Vector3 a, e1, e2, normal;
        float d00, d01, d11, inverseDenominator;
        Vector2 uv0, uv1, uv2;
        glm::mat2 uvPerWorld;
    };
    std::vector<Triangle> triangles_;
    const Mesh* mesh_ = nullptr;
    std::uint64_t meshRevision_ = 0;
    Matrix4 localToWorld_{1.0f};
    bool built_ = false;
};

} // namespace detail
} // namespace platform
