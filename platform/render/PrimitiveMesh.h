#pragma once
// PrimitiveMesh: the low-poly shapes the generated art is made of. Every face has its own
// vertices, so shading is flat; texture coordinates run 0..1 over each face (the plane: over
// the whole plane, u along +x, v along +z). All are centred on the origin unless said.

#include <memory>

#include "platform/core/Math.h"

namespace platform {

class Mesh;

class PrimitiveMesh {
public:
    /// A box of `size`, 24 vertices.
    [[nodiscard]] static std::shared_ptr<Mesh> Cube(const Vector3& size = Math::One);
    /// A flat square of `size` × `size` in the XZ plane facing up, cut into `subdivisions`²
    /// squares (at least 1).
    [[nodiscard]] static std::shared_ptr<Mesh> Plane(float size = 10, int subdivisions = 10);
    /// An upright cylinder of `segments` sides (at least 3), `height` tall.
    [[nodiscard]] static std::shared_ptr<Mesh> Cylinder(int segments = 12, float radius = 0.5f,
                                                        float height = 2);
    /// A sphere of `rings` bands (at least 2) of `segments` sides (at least 3).
    [[nodiscard]] static std::shared_ptr<Mesh> Sphere(int rings = 6, int segments = 10, float radius = 0.5f);
    /// An upright cone with its base at y = -height / 2 and its tip at +height / 2.
    [[nodiscard]] static std::shared_ptr<Mesh> Cone(int segments = 12, float radius = 0.5f, float height = 1);
};

} // namespace platform
