// Where blades stand: on the surface, reading the cover mask at the right texel, as many as the
// area asks for and the budget allows; which tiles a view thins or skips.

#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlBladeFields.h"
#include "platform/render/gl/GlBladeQueue.h"
#include "platform/render/gl/GlShaders.h"

using namespace platform;

TEST(GlBladeFieldsScatter, RootsLieOnThePatchAndCarryItsTextureCoordinates) {
    const auto plane = PrimitiveMesh::Plane(4, 3); // 16 square units, uv = (x / 4 + 0.5, z / 4 + 0.5)
    const auto roots = GlBladeFields::Scatter(*plane, {1, 1, 1});
    EXPECT_EQ(static_cast<int>(roots.size()), static_cast<int>(16 * GlBladeFields::kDensity));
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

TEST(GlBladeFieldsScatter, TheObjectsScaleCountsAndTheBudgetCapsWithWiderBlades) {
    const auto plane = PrimitiveMesh::Plane(1, 1);
    EXPECT_EQ(GlBladeFields::Scatter(*plane, {2, 1, 3}).size(),
              GlBladeFields::Scatter(*plane, {6, 1, 1}).size())
        << "six square units either way";
    EXPECT_EQ(GlBladeFields::Scatter(*plane, {2, 1, 3}).size(),
              static_cast<std::size_t>(6 * GlBladeFields::kDensity));
    const auto lawn = GlBladeFields::Scatter(*plane, {100, 1, 100});
    EXPECT_EQ(static_cast<int>(lawn.size()), GlBladeFields::kBudget);
    EXPECT_GT(GlBladeFields::BladeWidth(10000, GlBladeFields::kBudget),
              GlBladeFields::BladeWidth(6, 6 * 450));
}

TEST(GlBladeFieldsScatter, TheSameMeshGivesTheSameLawnEveryTime) {
    const auto plane = PrimitiveMesh::Plane(2, 2);
    const auto a = GlBladeFields::Scatter(*plane, {1, 1, 1}), b = GlBladeFields::Scatter(*plane, {1, 1, 1});
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i].root, b[i].root);
}

TEST(GlBladeFieldsThinning, FarTilesKeepAnEvenShareOfTheirBladesWider) {
    GlBladeField field;
    field.width = 0.05f;
    const float near = GlBladeFields::kFullDetailDistance;
    const struct {
        float distance;
        int level;
        float width;
    } cases[] = {
        {0, 0, 0.05f},                                   // at the eye: bent blades
        {GlBladeFields::kBentDistance + 0.1f, 1, 0.05f}, // every blade, straight
        {near, 1, 0.05f},                                // as far as full detail goes
        {near * 1.15f, 1, 0.05f},                        // asks for 0.76: nearer all than half
        {near * 1.3f, 2, 0.0707f},                       // 0.59: half of them, each √2 as wide
        {near * 1.8f, 3, 0.1f},                          // 0.31: a quarter, twice as wide
        {near * 2.6f, 4, 0.1414f},                       // 0.15: an eighth, √8 as wide
        {near * 10, 4, 0.1414f},                         // never fewer
    };
    for (const auto& c : cases) {
        const int level = GlBladeFields::LevelAt(c.distance);
        EXPECT_EQ(level, c.level) << c.distance;
        EXPECT_NEAR(GlBladeFields::WidthAt(field, level), c.width, 1e-4f) << c.distance;
    }
}

TEST(GlBladeFieldsTiles, EveryRootLandsInOneTileThatBoundsItAndKeepsTheShuffledOrder) {
    // A 12 × 4 bed: a unit plane stretched as the garden stretches it, 2-unit tiles, 6 × 2 of them.
    const auto plane = PrimitiveMesh::Plane(1, 4);
    const Vector3 scale{12, 1, 4};
    const auto roots = GlBladeFields::Scatter(*plane, scale);
    std::vector<GlBladeTile> tiles;
    const auto sorted = GlBladeFields::Tile(roots, scale, tiles);
    ASSERT_EQ(sorted.size(), roots.size());
    ASSERT_EQ(tiles.size(), 12u);
    int next = 0;
    for (const GlBladeTile& tile : tiles) {
        ASSERT_EQ(tile.firstBlade, next) << "tiles follow each other in the buffer";
        next += tile.blades;
        EXPECT_NEAR(tile.blades, static_cast<int>(roots.size()) / 12, static_cast<int>(roots.size()) / 60);
        EXPECT_NEAR(tile.bounds.size().x * scale.x, 2, 0.1f) << "a tile is two world units across";
        int quarters[4] = {0, 0, 0, 0};
        const int kept = tile.blades / 4;
        for (int i = tile.firstBlade; i < tile.firstBlade + tile.blades; ++i) {
            const BladeRoot& r = sorted[static_cast<std::size_t>(i)];
            ASSERT_TRUE((Bounds{tile.bounds.center, tile.bounds.extents + 1e-5f}.Contains(Vector3(r.root))));
            ASSERT_GE(r.extra.x, tile.uvMin.x);
            ASSERT_LE(r.extra.y, tile.uvMax.y);
            if (i - tile.firstBlade < kept) {
                const Vector3 off = Vector3(r.root) - tile.bounds.center;
                ++quarters[(off.x > 0 ? 1 : 0) + (off.z > 0 ? 2 : 0)];
            }
        }
        // The first quarter of a tile, what a far view draws, covers all of the tile.
        for (int n : quarters)
            EXPECT_NEAR(n, kept / 4, kept / 6);
    }
    EXPECT_EQ(next, static_cast<int>(roots.size()));
}

TEST(GlBladeQueuePaintedOver, ATileIsSkippedOnlyWhenNoTexelItsRootsReadLetsABladeStand) {
    auto mask = Texture2D::Create(64, 64, TextureFormat::R8);
    GlBladeTile tile;
    tile.uvMin = {0.25f, 0.25f}; // texels 16..32 with the filtering border: 15..33
    tile.uvMax = {0.5f, 0.5f};
    const struct {
        const char* what;
        float inside; // one texel at (20, 20), the rest painted white
        bool skipped;
    } cases[] = {
        {"painted all over", 1.0f, true},
        {"a texel just where blades are gone", kBladeGoneAt, true},
        {"a texel where stubble still stands", kBladeGoneAt - 0.01f, false},
        {"a texel untouched", 0.0f, false},
    };
    for (const auto& c : cases) {
        mask->Fill(Color::White());
        mask->SetPixel(20, 20, Color{c.inside, 0, 0, 1});
        EXPECT_EQ(GlBladeQueue::PaintedOver(tile, *mask), c.skipped) << c.what;
    }
    mask->Fill(Color::White());
    mask->SetPixel(33, 20, Color::Clear());
    EXPECT_FALSE(GlBladeQueue::PaintedOver(tile, *mask))
        << "a bilinear read at the edge reaches the next texel";
}
