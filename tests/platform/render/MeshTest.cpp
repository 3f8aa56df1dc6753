/*
 * Checks that triangle winding, computed normals and the built-in shapes agree on which side of a
 * face is outside. Small meshes are built by hand or taken ready-made, and their stored normals
 * compared with the cross product of triangle edges. The last test feeds in bad index lists and
 * counts errors in the shared log, so it must clear that log first.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMesh.h"

using namespace platform;

namespace {

std::shared_ptr<Mesh> FlatQuad() {
    // Corners clockwise seen from above.
    auto mesh = Mesh::Create("Quad");
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// t is the position of a triangle's first corner in the index list, not the triangle's number, so
// callers step it by 3. FlatQuad's first triangle gives (0,0,1) × (1,0,1) = (0,1,0).
Vector3 FaceNormal(const Mesh& mesh, std::size_t t) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.triangles();
    return glm::normalize(glm::cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]));
}

} // namespace

TEST(Mesh, FlatQuadNormalIsUp) {
    auto quad = FlatQuad();
    quad->RecalculateNormals();
    ASSERT_TRUE(quad->hasNormals());
    for (const Vector3& n : quad->normals()) {
        EXPECT_NEAR(n.x, 0, 1e-6);
        EXPECT_NEAR(n.y, 1, 1e-6);
        EXPECT_NEAR(n.z, 0, 1e-6);
    }
}

TEST(Mesh, SharedVerticesAverageAdjoiningFaces) {
    // Two faces folded along the z axis at a right angle: the shared edge's normal lies between.
    auto mesh = Mesh::Create("Fold");
    // Triangle 0,1,2 faces +y and 0,3,1 faces +x. Vertices 2 and 3 belong to one face each and
    // keep its normal. Both faces have area 0.5, so weighting by area would not move the average
    // at vertex 0.
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 3, 1});
    mesh->RecalculateNormals();
    const Vector3 up = mesh->normals()[2], side = mesh->normals()[3], shared = mesh->normals()[0];
    EXPECT_NEAR(up.y, 1, 1e-6);
    EXPECT_NEAR(side.x, 1, 1e-6);
    EXPECT_NEAR(glm::dot(shared, glm::normalize(Vector3{1, 1, 0})), 1, 1e-5);
}

TEST(Mesh, ClosedPrimitivesFaceOutward) {
    const std::pair<const char*, std::shared_ptr<Mesh>> shapes[] = {
        {"cube", PrimitiveMesh::Cube()},
        {"cylinder", PrimitiveMesh::Cylinder(7)},
        {"sphere", PrimitiveMesh::Sphere(4, 6)},
        {"cone", PrimitiveMesh::Cone(5)},
    };
    for (const auto& [name, mesh] : shapes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mesh->hasNormals());
        ASSERT_TRUE(mesh->hasUV());
        const auto& v = mesh->vertices();
        const auto& i = mesh->triangles();
        for (std::size_t t = 0; t < i.size(); t += 3) {
            // The sign test needs convex shapes around the origin: there an outward normal has a
            // positive dot product with a point of its face.
            const Vector3 centroid = (v[i[t]] + v[i[t + 1]] + v[i[t + 2]]) / 3.0f;
            // Winding and stored normals agree, and both point away from the centre.
            EXPECT_GT(glm::dot(FaceNormal(*mesh, t), centroid), 0) << "triangle " << t / 3;
            EXPECT_GT(glm::dot(mesh->normals()[i[t]], FaceNormal(*mesh, t)), 0.999f) << "flat shading";
        }
    }
}

TEST(Mesh, PlaneFacesUpWithTextureCoordinatesAlongXAndZ) {
    auto plane = PrimitiveMesh::Plane(10, 3);
    // Three cells a side make 4 × 4 vertices and 3 × 3 × 2 triangles.
    EXPECT_EQ(plane->vertexCount(), 16);
    EXPECT_EQ(plane->triangleCount(), 18);
    for (std::size_t t = 0; t < plane->triangles().size(); t += 3)
        EXPECT_NEAR(FaceNormal(*plane, t).y, 1, 1e-6);
    EXPECT_EQ(plane->bounds().size(), (Vector3{10, 0, 10}));
    for (int k = 0; k < plane->vertexCount(); ++k) {
        const Vector3 p = plane->vertices()[k];
        EXPECT_NEAR(plane->uv()[k].x, p.x / 10 + 0.5f, 1e-6);
        EXPECT_NEAR(plane->uv()[k].y, p.z / 10 + 0.5f, 1e-6);
    }
}

TEST(Mesh, RefusesIndicesOutsideTheVertices) {
    Log::SetEcho(false);
    Log::Clear();
    auto quad = FlatQuad();
    // Three separate reasons to refuse: index 4 with four vertices, a length that is no multiple
    // of three, and a missing sub-mesh. Each logs one error.
    EXPECT_FALSE(quad->SetTriangles({0, 1, 4}));
    EXPECT_FALSE(quad->SetTriangles({0, 1}));
    EXPECT_FALSE(quad->SetTriangles({0, 1, 2}, 1)) << "no second sub-mesh";
    EXPECT_EQ(Log::Count(LogLevel::Error), 3);
    EXPECT_EQ(quad->triangleCount(), 2) << "a refused list leaves the old one";

    // The whole list goes, even triangle 0,1,2, whose vertices still exist.
    quad->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    EXPECT_EQ(quad->triangleCount(), 0) << "triangles pointing at vertex 3 cannot stay";
    EXPECT_TRUE(Log::Contains("'Quad'", LogLevel::Error));
}
