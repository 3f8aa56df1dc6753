/*
 * Paints on flat patches and reads the mask bytes back, to pin down where a stamp lands, how it
 * blends and what the texture's bookkeeping says afterwards. The fixture tests go through a scene
 * object: a mesh and a renderer come first, then the canvas, which puts its own texture into the
 * renderer's material, and Paint turns a world point into texels through the object's transform.
 * The two BrushStamp tests skip the scene and call the stamping routine directly with a hand-made
 * mapping from world units to texture coordinates. Expected values are worked out from texel sizes
 * and blend sums, not taken from stored pictures.
 */
#include "RenderFixture.h"

#include <array>
#include <random>

#include "platform/render/Brush.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/detail/BrushStamp.h"

using namespace platform;

namespace {

constexpr int kSize = 64; // mask texels across a 10 × 10 patch: 0.15625 world units each

class PaintCanvasFixture : public platform::test::RenderFixture {
protected:
    // The mesh filter and renderer must be in place before the canvas is added, because the canvas
    // sets itself up on being added and refuses without a mesh. A def passed by a caller replaces
    // the default argument as a whole: a call that names just width and height gets
    // PaintCanvasDef's own slot and format, not _CoverMask and R8.
    PaintCanvas& MakePatch(const std::string& name, PaintCanvasDef def = {.textureSlot = "_CoverMask",
                                                                          .width = kSize,
                                                                          .height = kSize,
                                                                          .format = TextureFormat::R8}) {
        SceneObject& patch = SceneObject::Create(name);
        patch.AddComponent<MeshFilter>(PrimitiveMesh::Plane(10, 4));
        patch.AddComponent<MeshRenderer>(grass);
        return patch.AddComponent<PaintCanvas>(def);
    }
    // Texels are numbered row by row, so (48, 16) on a 64-wide mask is 16 * 64 + 48 = 1072. The
    // result is the raw byte, 0 to 255.
    static int At(const Texture& t, int x, int y, int channel = 0) {
        return t.ReadChannel(static_cast<std::size_t>(y) * t.width() + x, channel);
    }
    // Patches of one test share this material, which lets a test see whether a canvas changed the
    // shared one or the renderer's own copy. Each test gets a fresh fixture and so a fresh
    // material.
    std::shared_ptr<Material> grass = Material::Create({.name = "Lawn", .shader = "Blades"});
};

// The world point over the centre of texel (x, y) of an untransformed patch, in local terms.
Vector3 TexelCentre(int x, int y) {
    // The patch is centred on its origin, so u = 0.5 lies at x = 0. For x = 48: 48.5 / 64 − 0.5 =
    // 0.2578125, times 10 gives 2.578125.
    return {((x + 0.5f) / kSize - 0.5f) * 10, 0, ((y + 0.5f) / kSize - 0.5f) * 10};
}

} // namespace

TEST_F(PaintCanvasFixture, InstallsItsTextureInTheRenderersOwnMaterial) {
    PaintCanvas& first = MakePatch("Patch1");
    PaintCanvas& second = MakePatch("Patch2");
    ASSERT_TRUE(first.isSetUp());
    auto* renderer = first.object().GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_CoverMask"), first.texture());
    EXPECT_EQ(first.material(), renderer->materials()[0]);
    EXPECT_EQ(grass->GetTexture("_CoverMask"), nullptr) << "the shared material stays as it was";
    EXPECT_NE(first.texture(), second.texture()) << "every patch has a mask of its own";
    EXPECT_EQ(first.texture()->format(), TextureFormat::R8);
    EXPECT_EQ(first.texture()->ChannelSum(0), 0u);
}

TEST_F(PaintCanvasFixture, StampLandsUnderTheWorldPointWithItsWorldSize) {
    struct Case {
        const char* name;
        Vector3 position, euler, scale, point;
        float radiusX, radiusY; // brush radius in texels along u and v
    };
    const Vector3 local = TexelCentre(48, 16); // (2.578125, 0, -2.421875)
    // Brush size is a diameter: size 1 reaches 0.5 world units, and 0.5 / 0.15625 = 3.2 texels.
    // Scaling x by 2 makes a texel 0.3125 wide, leaving 1.6 texels; scaling z by 0.5 makes it
    // 0.078125, giving 6.4.
    const Case cases[] = {
        {"as built", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, local, 3.2f, 3.2f},
        {"moved", {10, 1, -4}, {0, 0, 0}, {1, 1, 1}, local + Vector3{10, 1, -4}, 3.2f, 3.2f},
        // Turned a quarter about y: local +x points to world -z, local +z to world +x.
        {"turned", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {local.z, 0, -local.x}, 3.2f, 3.2f},
        // Stretched: a world-unit brush covers fewer texels along the stretched axis.
        {"stretched", {0, 0, 0}, {0, 0, 0}, {2, 1, 0.5f}, {local.x * 2, 0, local.z * 0.5f}, 1.6f, 6.4f},
        {"point above the surface", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, local + Vector3{0, 0.5f, 0}, 3.2f, 3.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintCanvas& canvas = MakePatch(c.name);
        // The transform changes after the canvas has set itself up, so the case passes only if
        // Paint uses the transform as it is at the time of the stamp.
        canvas.transform().SetPosition(c.position);
        canvas.transform().SetEulerAngles(c.euler);
        canvas.transform().SetLocalScale(c.scale);
        ASSERT_TRUE(canvas.Paint(Brush{.size = 1}, c.point));
        const Texture& mask = *canvas.texture();
        EXPECT_EQ(At(mask, 48, 16), 255);
        // The probes keep clear of the brush's rim, where coverage may be partial. For a radius of
        // 3.2 the inner one is at round(1.92) = 2 texels and the outer at 4 + 1 = 5; for 1.6 they
        // are at 1 and 3, for 6.4 at 4 and 8.
        const int inX = static_cast<int>(std::lround(c.radiusX * 0.6f)),
                  outX = static_cast<int>(std::ceil(c.radiusX)) + 1;
        const int inY = static_cast<int>(std::lround(c.radiusY * 0.6f)),
                  outY = static_cast<int>(std::ceil(c.radiusY)) + 1;
        for (int side : {-1, 1}) {
            EXPECT_EQ(At(mask, 48 + side * inX, 16), 255) << "side " << side;
            EXPECT_EQ(At(mask, 48 + side * outX, 16), 0) << "side " << side;
            EXPECT_EQ(At(mask, 48, 16 + side * inY), 255) << "side " << side;
            EXPECT_EQ(At(mask, 48, 16 + side * outY), 0) << "side " << side;
        }
    }
}

TEST_F(PaintCanvasFixture, RotationTurnsTheBrushFromUTowardV) {
    // A brush whose left half (brush x < 0) is solid.
    auto half = Texture2D::Create(8, 8, TextureFormat::R8);
    // Only the left four columns are written; the test counts on the others reading 0 in red, as
    // created.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x)
            half->SetPixel(x, y, {1, 0, 0, 1});
    }
    PaintCanvas& straight = MakePatch("Straight");
    PaintCanvas& turned = MakePatch("Turned");
    const Brush brush{.texture = half, .size = 2, .blend = BlendMode::Replace};
    ASSERT_TRUE(straight.Paint(brush, TexelCentre(32, 32)));
    ASSERT_TRUE(turned.Paint(Brush{.texture = half, .size = 2, .rotation = 90, .blend = BlendMode::Replace},
                             TexelCentre(32, 32)));
    // Size 2 spans 12.8 texels, so probes 3 texels from the centre lie well inside the brush and
    // clear of the seam between its halves. Unrotated, the solid half covers lower u; after 90
    // degrees brush −x points to −v, so it covers lower v.
    EXPECT_EQ(At(*straight.texture(), 29, 32), 255);
    EXPECT_EQ(At(*straight.texture(), 35, 32), 0);
    EXPECT_EQ(At(*turned.texture(), 32, 29), 255);
    EXPECT_EQ(At(*turned.texture(), 32, 35), 0);
}

TEST_F(PaintCanvasFixture, StampBesideTheEdgePaintsWhatOverlaps) {
    PaintCanvas& canvas = MakePatch("Patch");
    // The patch ends at x = 5 and the brush reaches from 4.6 to 5.6. The centre of texel (63, 32)
    // is at (4.92, 0.08), about 0.19 from the brush centre and so well within its radius of 0.5.
    EXPECT_TRUE(canvas.Paint(Brush{.size = 1}, {5.1f, 0, 0})) << "centre just off the edge, rim over it";
    EXPECT_EQ(At(*canvas.texture(), 63, 32), 255);
    const auto revision = canvas.texture()->revision();
    // From x = 8 the brush reaches down to 7.5 and misses the patch. A miss has to return false
    // and leave the revision alone, so that whoever watches the revision sees no change.
    EXPECT_FALSE(canvas.Paint(Brush{.size = 1}, {8, 0, 0}));
    EXPECT_EQ(canvas.texture()->revision(), revision);

    canvas.SetEnabled(false);
    EXPECT_FALSE(canvas.Paint(Brush{.size = 1}, {0, 0, 0})) << "a disabled canvas takes no paint";
}

TEST_F(PaintCanvasFixture, BlendModesMixTheBrushIntoTheTexel) {
    struct Case {
        BlendMode blend;
        TextureFormat format;
        Color start, brush;
        int r, a; // expected bytes at the centre (a only for RGBA8)
    };
    // Start red 0.5 (byte 128 = 0.50196); brush red 0.8 at half strength.
    const Case cases[] = {
        {BlendMode::AlphaBlend, TextureFormat::R8, {0.5f, 0, 0, 1}, {0.8f, 0, 0, 0.5f}, 166, 0},
        {BlendMode::Additive, TextureFormat::R8, {0.5f, 0, 0, 1}, {0.8f, 0, 0, 0.5f}, 230, 0},
        {BlendMode::Replace, TextureFormat::R8, {0.5f, 0, 0, 1}, {0.8f, 0, 0, 0.5f}, 204, 0},
        {BlendMode::Maximum, TextureFormat::R8, {0.5f, 0, 0, 1}, {0.8f, 0, 0, 0.5f}, 128, 0},
        {BlendMode::Maximum, TextureFormat::R8, {0.2f, 0, 0, 1}, {0.8f, 0, 0, 0.5f}, 102, 0},
        {BlendMode::AlphaBlend, TextureFormat::RGBA8, {0, 0, 0, 0}, {1, 0, 0, 0.5f}, 128, 128},
        {BlendMode::Replace, TextureFormat::RGBA8, {0, 0, 0, 1}, {1, 0, 0, 0.25f}, 255, 64},
        {BlendMode::Additive, TextureFormat::RGBA8, {0.5f, 0, 0, 0.5f}, {1, 0, 0, 0.75f}, 255, 255},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        PaintCanvas& canvas = MakePatch("Patch" + std::to_string(n++), {.textureSlot = "_CoverMask",
                                                                        .width = kSize,
                                                                        .height = kSize,
                                                                        .format = c.format,
                                                                        .clearColor = c.start});
        ASSERT_TRUE(canvas.Paint(Brush{.size = 1, .color = c.brush, .blend = c.blend}, TexelCentre(32, 32)));
        EXPECT_NEAR(At(*canvas.texture(), 32, 32, 0), c.r, 1);
        if (c.format == TextureFormat::RGBA8) {
            EXPECT_NEAR(At(*canvas.texture(), 32, 32, 3), c.a, 1);
        }
        // The corner is 32 texels from the centre along both axes and the brush reaches 3.2, so it
        // must still hold the clear colour exactly, with no tolerance for rounding.
        EXPECT_EQ(At(*canvas.texture(), 0, 0, 0), Texture::ToByte(c.start.r)) << "far texels untouched";
    }
}

TEST_F(PaintCanvasFixture, RunningSumsMatchAFullRecount) {
    // The texture keeps a sum per channel up to date as it is written; a stamp that changed a byte
    // without adjusting the sum would leave an error that stays. Two canvases of different size,
    // slot and transform take the same strokes.
    PaintCanvas& mask = MakePatch("Mask");
    PaintCanvas& colour = MakePatch("Colour", {.textureSlot = "_MainTex", .width = 48, .height = 40});
    colour.transform().SetEulerAngles({0, 30, 0});
    colour.transform().SetLocalScale({1.5f, 1, 0.7f});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    const BlendMode blends[] = {BlendMode::AlphaBlend, BlendMode::Additive, BlendMode::Replace,
                                BlendMode::Maximum};
    for (int i = 0; i < 300; ++i) {
        // The fixed seed makes a failure repeatable, and a braced list evaluates its members in
        // order, so the draws reach the same fields on each run.
        const Brush brush{.size = 0.2f + unit(random) * 3,
                          .rotation = unit(random) * 360,
                          .hardness = unit(random),
                          .color = {unit(random), unit(random), unit(random), unit(random)},
                          .blend = blends[random() % 4]};
        // Points run from −7 to 7 while the unscaled patch ends at ±5, so some stamps are cut by
        // an edge or miss. Paint's result is therefore ignored.
        const Vector3 point{unit(random) * 14 - 7, 0, unit(random) * 14 - 7};
        mask.Paint(brush, point);
        colour.Paint(brush, point);
    }
    for (const PaintCanvas* canvas : {&mask, &colour}) {
        const Texture& t = *canvas->texture();
        std::uint64_t sums[4] = {};
        // Channels are interleaved, so a byte's channel is its index modulo the channel count.
        for (std::size_t i = 0; i < t.texels().size(); ++i)
            sums[i % t.channelCount()] += t.texels()[i];
        ASSERT_GT(sums[0], 0u) << "something was painted";
        for (int ch = 0; ch < t.channelCount(); ++ch)
            EXPECT_EQ(t.ChannelSum(ch), sums[ch]) << "channel " << ch;
        EXPECT_DOUBLE_EQ(t.ChannelMean(0), static_cast<double>(sums[0]) / (255.0 * t.texelCount()));
    }
}

TEST_F(PaintCanvasFixture, SlotTheMaterialLacksIsOneErrorLineAndPaintingGoesOn) {
    PaintCanvas& canvas = MakePatch("Garden", {.textureSlot = "_CoverMsk", .width = 16, .height = 16});
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(
        Log::Contains("paint canvas on 'Garden': material 'Lawn (Instance)' (shader Blades) has no texture "
                      "slot '_CoverMsk'",
                      LogLevel::Error));
    ASSERT_TRUE(canvas.isSetUp());
    // The canvas keeps its texture and takes paint, but material() is null because no material
    // shows that texture. Code that uses material() has to allow for this even when isSetUp() is
    // true.
    EXPECT_EQ(canvas.material(), nullptr);
    EXPECT_TRUE(canvas.Paint(Brush{}, {0, 0, 0}));
}

TEST_F(PaintCanvasFixture, StartsFromTheTextureItReplaces) {
    auto dirt = Texture2D::Create(4, 4);
    dirt->Fill({0.4f, 0.3f, 0.2f, 1});
    // The texture must be on the material before the patch is made, since the canvas copies it
    // during set-up. At 16 against 4 texels a side, (7, 9) lies over (1, 2); the fill is uniform,
    // so the test checks the colour carried over and not the exact sampling.
    grass->SetMainTexture(dirt);
    PaintCanvas& canvas = MakePatch("Wall", {.width = 16, .height = 16});
    EXPECT_EQ(canvas.texture()->GetPixel(7, 9), dirt->GetPixel(1, 2));
    EXPECT_EQ(canvas.material()->mainTexture(), canvas.texture());
}

TEST_F(PaintCanvasFixture, WithoutAMeshNothingIsSetUp) {
    SceneObject& bare = SceneObject::Create("Bare");
    bare.AddComponent<MeshRenderer>(grass);
    PaintCanvas& canvas = bare.AddComponent<PaintCanvas>();
    EXPECT_FALSE(canvas.isSetUp());
    EXPECT_TRUE(Log::Contains("paint canvas on 'Bare': no mesh", LogLevel::Error));
    EXPECT_FALSE(canvas.Paint(Brush{}, {0, 0, 0}));
}

TEST(BrushStamp, AMappingWithAlmostNoCrossTermPaintsOnlyUnderTheBrush) {
    // A flat bed 2.2 × 5.6 whose mapping carries the rounding of its matrices: a few 1e-9 where
    // exact zeros belong. The rows just beyond the brush's square once clipped to offsets some
    // 10^7 texels along, and a float's lo − 1 left them looking non-empty: the stamp wrote far
    // outside the texture.
    auto texture = Texture2D::Create(44, 112);
    // Clearing leaves alpha 0 everywhere, which the last loop reads as the mark of an unpainted
    // texel.
    texture->Fill(Color::Clear());
    // The brush's texels to brush coordinates as such a bed gave them in play.
    const glm::mat2 toBrush{{0.111111112f, 2.31795783e-09f}, {3.64250519e-09f, 0.11111109f}};
    const Brush brush{.size = 0.45f, .color = Color::White(), .blend = BlendMode::Replace};
    // Read from the right: world units become brush units (divide by size), then texels (the
    // inverse), then texture coordinates. That is 9 / 0.45 = 20 texels a world unit, or 20 / 44 =
    // 1 / 2.2 in u, the bed's width.
    const glm::mat2 uvPerWorld =
        glm::mat2{{1 / 44.0f, 0}, {0, 1 / 112.0f}} * glm::inverse(toBrush) / brush.size;
    // Whether a row goes astray hangs on the last bit of its float, so the stamps go all the way
    // up the bed.
    for (int step = 0; step < 200; ++step) {
        // Step 80 is the recorded position; one step moves the stamp 0.0031 * 112, about 0.35
        // texels, so its place within a texel keeps shifting.
        const float v = 29.4024715f / 112 + 0.0031f * static_cast<float>(step - 80);
        // Every write a stamp makes moves the revision once; the bytes that changed are all of
        // them when none went astray.
        const std::vector<std::uint8_t> before(texture->texels().begin(), texture->texels().end());
        const std::uint64_t revision = texture->revision();
        ASSERT_TRUE(detail::StampBrush(*texture, brush, {17.8129864f / 44, v}, uvPerWorld));
        std::uint64_t changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            changed += before[i] != texture->texels()[i];
        EXPECT_EQ(texture->revision() - revision, changed) << "a write outside the texture at v " << v;
    }
    // Every painted texel lies within the brush's radius (4.5 texels) of the stamps' line.
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            if (texture->GetPixel(x, y).a == 0) continue;
            EXPECT_NEAR(x + 0.5f, 17.81f, 5.0f) << x << ", " << y;
        }
    }
}

// Where a round brush covers a mask fully, the stamp takes its bytes from a table it keeps
// between stamps: a stamp in another colour or blend must not get the last stamp's. Colour
// surfaces, blended texel by texel, must agree.
TEST(BrushStamp, TheFullyCoveredCoreTakesEachStampsColourAndBlend) {
    struct Stamp {
        Color color;
        BlendMode blend;
        std::array<int, 4> expected; // at the centre, from texels of 0.5 (byte 128) all over
    };
    // The first stamp comes back as the third, after another colour, so a table left over from the
    // second would show. Half-strength blue over 128 gives 64 in red and green and 192 in blue,
    // and alpha goes to 0.5 + 0.5 * 0.5 = 0.75, about 192.
    const Stamp stamps[] = {
        {{1, 0, 0, 1}, BlendMode::AlphaBlend, {255, 0, 0, 255}},
        {{0, 0, 1, 0.5f}, BlendMode::AlphaBlend, {64, 64, 192, 192}},
        {{1, 0, 0, 1}, BlendMode::AlphaBlend, {255, 0, 0, 255}},
        {{1, 0, 0, 1}, BlendMode::Additive, {255, 128, 128, 255}},
        {{0, 1, 0, 1}, BlendMode::Maximum, {128, 255, 128, 255}},
    };
    for (const TextureFormat format : {TextureFormat::RGBA8, TextureFormat::R8}) {
        for (const float hardness : {1.0f, 0.5f}) {
            auto texture = Texture2D::Create(64, 16, format);
            texture->Fill({0.5f, 0.5f, 0.5f, 0.5f});
            const glm::mat2 uvPerWorld{{1 / 64.0f, 0}, {0, 1 / 16.0f}}; // a world unit a texel
            // Stamps are 9 texels wide and 12 apart, at 6, 18, 30, 42 and 54, so they do not
            // overlap and each one meets the untouched 128. In row 8 they also stay clear of the
            // top and bottom edges.
            int x = 6;
            for (const Stamp& s : stamps) {
                SCOPED_TRACE(::testing::Message() << "hardness " << hardness << ", texel " << x);
                const Brush brush{.size = 9, .hardness = hardness, .color = s.color, .blend = s.blend};
                ASSERT_TRUE(detail::StampBrush(*texture, brush, {(x + 0.5f) / 64, 8.5f / 16}, uvPerWorld));
                const std::size_t texel = 8 * 64 + static_cast<std::size_t>(x);
                for (int ch = 0; ch < texture->channelCount(); ++ch)
                    EXPECT_NEAR(texture->ReadChannel(texel, ch), s.expected[static_cast<std::size_t>(ch)], 1)
                        << ch;
                x += 12;
            }
        }
    }
}
