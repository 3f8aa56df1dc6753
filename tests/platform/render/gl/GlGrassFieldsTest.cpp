// Where grass blades stand: on the patch, reading the cut mask at the right texel, as many as
// the area asks for and the budget allows.

#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/gl/GlGrassFields.h"

using namespace platform;

TEST(GlGrassFieldsScatter, RootsLieOnThePatchAndCarryItsTextureCoordinates) {
    const auto plane = PrimitiveMesh::Plane(4, 3); // 16 square units, uv = (x / 4 + 0.5, z / 4 + 0.5)
    const auto roots = GlGrassFields::Scatter(*plane, {1, 1, 1});
    EXPECT_EQ(static_cast<int>(roots.size()), static_cast<int>(16 * GlGrassFields::kDensity));
    for (const BladeRoot& blade : roots) {
        ASSERT_NEAR(blade.root.y, 0, 1e-5f);
        ASSERT_NEAR(blade.extra.x, blade.root.x / 4 + 0.5f, 1e-4f) << "u at the root";
        ASSERT_NEAR(blade.extra.y, blade.root.z / 4 + 0.5f, 1e-4f) << "v at the root";
        ASSERT_NEAR(blade.normal.y, 1, 1e-5f);
    }
    // Spread over the whole patch, not heaped in a corner: every quarter gets about its share.
    int quarters[4] = {0, 0, 0, 0};
    for (const BladeRoot& blade : roots)
        ++quarters[(blade.root.x > 0 ? 1 : 0) + (blade.root.z > 0 ? 2 : 0)];
    for (int n : quarters)
        EXPECT_NEAR(n, static_cast<int>(roots.size()) / 4, static_cast<int>(roots.size()) / 20);
}

TEST(GlGrassFieldsScatter, TheObjectsScaleCountsAndTheBudgetCapsWithWiderBlades) {
    const auto plane = PrimitiveMesh::Plane(1, 1);
    EXPECT_EQ(GlGrassFields::Scatter(*plane, {2, 1, 3}).size(),
              GlGrassFields::Scatter(*plane, {6, 1, 1}).size())
        << "six square units either way";
    EXPECT_EQ(GlGrassFields::Scatter(*plane, {2, 1, 3}).size(),
              static_cast<std::size_t>(6 * GlGrassFields::kDensity));
    const auto lawn = GlGrassFields::Scatter(*plane, {100, 1, 100});
    EXPECT_EQ(static_cast<int>(lawn.size()), GlGrassFields::kBudget);
    EXPECT_GT(GlGrassFields::BladeWidth(10000, GlGrassFields::kBudget),
              GlGrassFields::BladeWidth(6, 6 * 450));
}

TEST(GlGrassFieldsScatter, TheSameMeshGivesTheSameLawnEveryTime) {
    const auto plane = PrimitiveMesh::Plane(2, 2);
    const auto a = GlGrassFields::Scatter(*plane, {1, 1, 1}), b = GlGrassFields::Scatter(*plane, {1, 1, 1});
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i].root, b[i].root);
}

TEST(GlGrassFieldsThinning, FarFieldsDrawAnEvenShareOfTheirBladesWiderAndNeverTooFew) {
    const GlBladeField field{.count = 1000, .width = 0.05f};
    const float near = GlGrassFields::kFullDetailDistance;
    const struct {
        float distance;
        int count;
        float width;
    } cases[] = {
        {0, 1000, 0.05f},          // at the eye
        {near, 1000, 0.05f},       // as far as full detail goes
        {near * 1.6f, 390, 0.08f}, // (1 / 1.6)² of the blades, each 1.6 times as wide
        {near * 2, 250, 0.1f},     // a quarter: the least share
        {near * 10, 250, 0.1f},    // never fewer
    };
    for (const auto& c : cases) {
        const auto lod = GlGrassFields::Thinned(field, c.distance);
        EXPECT_NEAR(lod.count, c.count, 1) << c.distance;
        EXPECT_NEAR(lod.width, c.width, 1e-5f) << c.distance;
    }

    // The blades kept are the first ones: they must cover the whole patch, not one end of it.
    const auto roots = GlGrassFields::Scatter(*PrimitiveMesh::Plane(4, 3), {1, 1, 1});
    const std::size_t kept = roots.size() / 4;
    int quarters[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < kept; ++i)
        ++quarters[(roots[i].root.x > 0 ? 1 : 0) + (roots[i].root.z > 0 ? 2 : 0)];
    for (int n : quarters)
        EXPECT_NEAR(n, static_cast<int>(kept) / 4, static_cast<int>(kept) / 10);
}
