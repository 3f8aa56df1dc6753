/*
 * Checks what the primitive factory puts on an object: a mesh filter, a mesh renderer and, through
 * a replaceable hook, a collider. The first test installs a hook that only records its calls; the
 * second compares a coloured primitive's material with the shared default one.
 */
#include "RenderFixture.h"

#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using namespace platform;
using platform::test::RenderFixture;

using Primitives_ = RenderFixture;

TEST_F(Primitives_, CubeHasMeshRendererAndTheInstalledCollider) {
    std::vector<std::pair<PrimitiveType, Bounds>> made;
    Primitives::SetColliderMaker(
        [&](SceneObject&, PrimitiveType type, const Bounds& b) { made.emplace_back(type, b); });
    SceneObject& cube = Primitives::Cube();
    // The maker captures the local vector by reference and the hook outlives this call, so it is
    // taken out before an assertion can end the test early.
    Primitives::SetColliderMaker({});

    EXPECT_EQ(cube.name(), "Cube");
    ASSERT_NE(cube.GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(cube.GetComponent<MeshFilter>()->mesh()->triangleCount(), 12);
    ASSERT_NE(cube.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(cube.GetComponent<MeshRenderer>()->sharedMaterial(), Material::Default());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].first, PrimitiveType::Cube);
    EXPECT_EQ(made[0].second.extents, (Vector3{0.5f, 0.5f, 0.5f}));

    SceneObject& bare = Primitives::Cube({.name = "Bare"});
    EXPECT_EQ(made.size(), 1u) << "no maker installed, no collider";
    EXPECT_EQ(bare.name(), "Bare");
}

TEST_F(Primitives_, ColourGivesAMaterialOfItsOwn) {
    SceneObject& red = Primitives::Create(PrimitiveType::Sphere, {.color = {1, 0, 0, 1}});
    const auto material = red.GetComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_NE(material, Material::Default());
    EXPECT_EQ(material->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Material::Default()->color(), Color::White());
}
