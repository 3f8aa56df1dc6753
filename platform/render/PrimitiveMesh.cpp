/*
 * Builds cube, plane, cylinder, sphere and cone meshes centred on the origin. All but the plane go
 * through FlatBuilder, whose faces share no vertices, so normals are not averaged across edges;
 * the plane shares its grid vertices between cells. Corner order decides which side of a face
 * shows, so a changed or added face must keep the clockwise order. Segment and ring counts below
 * the least that closes a shape are raised to it.
 */
#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Mesh.h"

namespace platform {

namespace {

constexpr float kTau = 6.28318531f;

// Collects faces with vertices of their own. Corners are given clockwise as seen from the
// side the face shows (its front).
class FlatBuilder {
public:
    // The default coordinates cover one half of the texture, split along its diagonal; the
    // cylinder and cone caps and the sphere use them.
    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, Vector2 ua = {0, 0},
                  Vector2 ub = {0, 1}, Vector2 uc = {1, 1}) {
        const int base = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), {a, b, c});
        uv_.insert(uv_.end(), {ua, ub, uc});
        indices_.insert(indices_.end(), {base, base + 1, base + 2});
    }
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
        // Taken before the insert, so it is the index of the first new corner: a second quad
        // starts at 4.
        const int base = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), {a, b, c, d});
        uv_.insert(uv_.end(), {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}});
        // Both triangles share the diagonal from a to c and turn the same way as the quad.
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Moves the collected arrays out, so a builder is good for one mesh. Normals come last because
    // they are worked out from the positions and triangles.
    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = Mesh::Create(std::move(name));
        mesh->SetVertices(std::move(vertices_));
        mesh->SetUV(std::move(uv_));
        mesh->SetTriangles(std::move(indices_));
        mesh->RecalculateNormals();
        return mesh;
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int> indices_;
};

// Angle 0 lies on +x and a quarter turn on +z, in a circle around the y axis.
Vector3 Ring(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

} // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Cube(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    FlatBuilder b;
    // Each face: corners clockwise seen from outside.
    b.Quad({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}); // front (-z)
    b.Quad({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z});     // back (+z)
    b.Quad({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}); // left (-x)
    b.Quad({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z});     // right (+x)
    b.Quad({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z});     // top (+y)
    b.Quad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}); // bottom (-y)
    return b.Build("Cube");
}

std::shared_ptr<Mesh> PrimitiveMesh::Plane(float size, int subdivisions) {
    // At least one cell, which also keeps the divisions by n below valid.
    const int n = std::max(subdivisions, 1);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> indices;
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            const float u = static_cast<float>(x) / n, v = static_cast<float>(z) / n;
            vertices.push_back({(u - 0.5f) * size, 0, (v - 0.5f) * size});
            uv.push_back({u, v});
        }
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            // With n = 2 a row has 3 vertices, so the cell at x = 1, z = 1 has a = 4 and b = 7 and
            // gives triangles 4, 7, 8 and 4, 8, 5.
            const int a = z * (n + 1) + x, b = a + n + 1; // a: this row, b: the row toward +z
            indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    auto mesh = Mesh::Create("Plane");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMesh::Cylinder(int segments, float radius, float height) {
    const int n = std::max(segments, 3);
    const float top = height * 0.5f, bottom = -height * 0.5f;
    FlatBuilder b;
    for (int i = 0; i < n; ++i) {
        const float a0 = kTau * i / n, a1 = kTau * (i + 1) / n;
        // Angles turn from +x toward +z: seen from outside, a0 is on the left of a1.
        b.Quad(Ring(a0, radius, bottom), Ring(a0, radius, top), Ring(a1, radius, top),
               Ring(a1, radius, bottom));
        // The caps list the rim in opposite orders because one is seen from above and the other
        // from below.
        b.Triangle({0, top, 0}, Ring(a1, radius, top), Ring(a0, radius, top));
        b.Triangle({0, bottom, 0}, Ring(a0, radius, bottom), Ring(a1, radius, bottom));
    }
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMesh::Sphere(int rings, int segments, float radius) {
    const int r = std::max(rings, 2), n = std::max(segments, 3);
    auto point = [&](int ring, int i) {
        // With 2 rings, ring 0 is the top pole, ring 1 the equator and ring 2 the bottom pole.
        const float polar = 3.14159265f * ring / r; // 0 at the top
        return Ring(kTau * i / n, radius * std::sin(polar), radius * std::cos(polar));
    };
    FlatBuilder b;
    for (int ring = 0; ring < r; ++ring) {
        for (int i = 0; i < n; ++i) {
            const Vector3 a = point(ring, i), c = point(ring, i + 1);
            const Vector3 d = point(ring + 1, i), e = point(ring + 1, i + 1);
            // At the top pole a and c coincide, and at the bottom pole d and e do, so the triangle
            // without area is left out there. That leaves 2 * n * (r - 1) triangles: 168 for 8
            // rings and 12 segments.
            if (ring > 0) b.Triangle(a, c, e);
            if (ring < r - 1) b.Triangle(a, e, d);
        }
    }
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cone(int segments, float radius, float height) {
    const int n = std::max(segments, 3);
    const float tip = height * 0.5f, base = -height * 0.5f;
    FlatBuilder b;
    for (int i = 0; i < n; ++i) {
        const float a0 = kTau * i / n, a1 = kTau * (i + 1) / n;
        // Each side face spans the full width of the texture, with the tip at the middle of its
        // top edge and a0 at the lower left.
        b.Triangle({0, tip, 0}, Ring(a1, radius, base), Ring(a0, radius, base), {0.5f, 1}, {1, 0}, {0, 0});
        b.Triangle({0, base, 0}, Ring(a0, radius, base), Ring(a1, radius, base));
    }
    return b.Build("Cone");
}

} // namespace platform
