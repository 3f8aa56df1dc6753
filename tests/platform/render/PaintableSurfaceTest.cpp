/*
 * Counts how many texels of a painted wall still differ from a target colour, and checks that
 * count against what was painted. A surface component recounts on a timer or when Count is called;
 * where the texture already watches the same target and limit, it takes the number the texture
 * keeps up to date with each write, otherwise it goes through the texels. The tests compare both
 * ways with Scan, a plain loop that serves as the reference. The texture's own watch is also
 * tested without a scene, through the different kinds of write.
 */
#include "RenderFixture.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "platform/core/Time.h"
#include "platform/render/Brush.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PaintableSurface.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/detail/BrushStamp.h"

using namespace platform;

namespace {

class PaintableSurfaceFixture : public platform::test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Set after the base set-up, so that nothing done there can replace it. Against the
        // interval of 0.2 s, frames of 0.06 s make the fourth the first to pass it (0.24 s).
        Time::deltaTime = 0.06f;
        SceneObject& wall = SceneObject::Create("Wall");
        wall.AddComponent<MeshFilter>(PrimitiveMesh::Plane(10, 1));
        wall.AddComponent<MeshRenderer>(Material::Create());
        // 20 × 10 texels give the 200 that the tests expect. The canvas goes on before the
        // surface, which works on it without being told which one to use.
        canvas = &wall.AddComponent<PaintCanvas>(
            PaintCanvasDef{.width = 20, .height = 10, .clearColor = {0.45f, 0.35f, 0.2f, 1}}); // dirt
        surface = &wall.AddComponent<PaintableSurface>(PaintableSurfaceDef{.interval = 0.2f});
    }
    PaintCanvas* canvas = nullptr;
    PaintableSurface* surface = nullptr;
};

} // namespace

TEST_F(PaintableSurfaceFixture, CountsDirtyTexelsAgainstTheCleanTarget) {
    Frame();
    EXPECT_EQ(surface->examinedCount(), 200);
    EXPECT_EQ(surface->differentCount(), 200);

    // A square brush over the left half of the wall (world x -10..0) wipes texels 0..9 of each row.
    auto solid = Texture2D::Create(1, 1, TextureFormat::R8);
    solid->Fill(Color::White());
    // The one solid texel makes the brush a full square. It is 10 wide around x = −5 and so ends
    // at x = 0, the middle of the wall: 10 of 20 columns in 10 rows are wiped, and 100 texels stay
    // dirty.
    ASSERT_TRUE(canvas->Paint(Brush{.texture = solid, .size = 10, .blend = BlendMode::Replace}, {-5, 0, 0}));
    surface->Count();
    EXPECT_EQ(surface->differentCount(), 100);
}

TEST_F(PaintableSurfaceFixture, ReportsOnItsScheduleOnly) {
    Frame(); // Start counts
    // The fill goes straight to the texture, and the surface's number does not follow until its
    // next count, even though the texture itself has changed.
    canvas->texture()->Fill(Color::White());
    Frame();
    Frame();
    EXPECT_EQ(surface->differentCount(), 200) << "0.18 s: the last count stands";
    Frame();
    EXPECT_EQ(surface->differentCount(), 0) << "0.24 s: counted again";
}

TEST_F(PaintableSurfaceFixture, ToleranceAndSampleStepDecideWhatCounts) {
    // Red differs by 0.05, about 13 byte steps; a tolerance of 0.1 allows 25 and one of 0.01
    // allows 2. A sample step of 2 skips in both directions, so 10 × 5 = 50 texels are examined.
    // Count is called directly and does not wait for the schedule.
    surface->targetColor = {0.5f, 0.35f, 0.2f, 1};
    surface->tolerance = 0.1f;
    surface->sampleStep = 2;
    surface->Count();
    EXPECT_EQ(surface->examinedCount(), 50);
    EXPECT_EQ(surface->differentCount(), 0) << "0.05 away in red is within tolerance";
    surface->tolerance = 0.01f;
    surface->Count();
    EXPECT_EQ(surface->differentCount(), 50);
}

// --- the count kept by the texture as it is painted ---------------------------------------

namespace {

// The difference from `target` the slow way, texel by texel.
std::size_t Scan(const Texture& texture, const std::array<std::uint8_t, 4>& target, int limit) {
    std::size_t differing = 0;
    for (std::size_t t = 0; t < texture.texelCount(); ++t) {
        for (int ch = 0; ch < texture.channelCount(); ++ch) {
            // A difference equal to the limit still counts as the same. The break makes a texel
            // count once however many of its channels are off. With one channel, only the first
            // target byte is used.
            if (std::abs(texture.ReadChannel(t, ch) - target[static_cast<std::size_t>(ch)]) > limit) {
                ++differing;
                break;
            }
        }
    }
    return differing;
}

} // namespace

TEST(TextureDifferenceWatch, KeepsTheCountThroughEveryKindOfWrite) {
    // Texel and channel writes, rows, soft and hard brushes in every blend, on both formats and
    // with limits at and past the ends of a byte's range, then the whole-texture writes: after
    // each, the kept count equals a fresh scan.
    for (const TextureFormat format : {TextureFormat::RGBA8, TextureFormat::R8}) {
        // A difference is at least 0, so with −1 each texel differs, even one equal to the target;
        // it is at most 255, so with 300 none does.
        for (const int limit : {25, 0, -1, 300}) {
            SCOPED_TRACE(::testing::Message()
                         << (format == TextureFormat::R8 ? "R8" : "RGBA8") << " limit " << limit);
            auto texture = Texture2D::Create(37, 23, format);
            texture->Fill({0.4f, 0.3f, 0.2f, 1});
            const Texture::DifferenceWatch watch{{255, 255, 255, 0}, limit};
            // The texture already has content here, so setting the watch has to count what is
            // there, not start from zero.
            texture->WatchDifference(watch);
            const auto& target = watch.target;
            EXPECT_EQ(texture->differingTexels(), Scan(*texture, target, watch.limit));
            std::uint32_t seed = 7;
            // Unsigned overflow wraps by definition, so the sequence is the same on each platform.
            // The upper 24 bits fit a float exactly and the quotient stays below 1, which keeps x
            // at 36 and y at 22 or less.
            const auto next = [&seed] {
                seed = seed * 1664525u + 1013904223u;
                return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
            };
            for (int i = 0; i < 200; ++i) {
                const int x = static_cast<int>(next() * 37), y = static_cast<int>(next() * 23);
                const Color c{next(), next(), next(), next()};
                if (i % 3 == 0) {
                    texture->SetPixel(x, y, c);
                } else {
                    texture->WriteChannel(static_cast<std::size_t>(y) * 37 + x, i % texture->channelCount(),
                                          Texture::ToByte(next()));
                }
                // Random colours seldom match the target, so without this the count would hardly
                // fall. A wrong step down, or a second one for a texel that already matched, would
                // show in the comparison below.
                if (i % 17 == 0) texture->SetPixel(x, y, {1, 1, 1, 0}); // back to the target look
            }
            EXPECT_EQ(texture->differingTexels(), Scan(*texture, target, watch.limit));
            std::vector<std::uint8_t> row(static_cast<std::size_t>(10 * texture->channelCount()));
            // Ten texels of interleaved bytes. With a single channel each 255 is a texel that
            // meets the target, so one row write moves the count both ways.
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i] = i % 3 == 0 ? 255 : Texture::ToByte(next());
            texture->WriteRow(3, 4, row);
            EXPECT_EQ(texture->differingTexels(), Scan(*texture, target, watch.limit)) << "a row";
            const glm::mat2 uvPerWorld{{1 / 37.0f, 0}, {0, 1 / 23.0f}};
            for (const BlendMode blend :
                 {BlendMode::AlphaBlend, BlendMode::Additive, BlendMode::Replace, BlendMode::Maximum}) {
                for (const float hardness : {1.0f, 0.4f}) {
                    // A world unit is one texel here, so the brush is 9 texels wide. Its centre
                    // can fall close to a border, where part of the stamp is cut off.
                    const Brush brush{.size = 9,
                                      .hardness = hardness,
                                      .color = {next(), next(), next(), next()},
                                      .blend = blend};
                    (void)detail::StampBrush(*texture, brush, {next(), next()}, uvPerWorld);
                }
            }
            EXPECT_EQ(texture->differingTexels(), Scan(*texture, target, watch.limit)) << "stamps";
            // These last three writes replace the whole texture at once, so the count must be made
            // anew. After this fill it is 0, except with limit −1, where it is 37 * 23 = 851.
            texture->Fill({1, 1, 1, 0});
            EXPECT_EQ(texture->differingTexels(), Scan(*texture, target, watch.limit))
                << "filled with the target";
            std::vector<std::uint8_t> bytes(texture->texels().size(), 0);
            ASSERT_TRUE(texture->SetTexels(bytes));
            EXPECT_EQ(texture->differingTexels(), Scan(*texture, target, watch.limit)) << "set from bytes";
            auto clean = Texture2D::Create(37, 23, format);
            clean->Fill({1, 1, 1, 0});
            Graphics::Blit(*clean, *texture);
            EXPECT_EQ(texture->differingTexels(), Scan(*texture, target, watch.limit)) << "copied over";
        }
    }
}

TEST_F(PaintableSurfaceFixture, TheCanvasKeepsTheCountAsTheBrushPaints) {
    Frame();
    ASSERT_TRUE(surface->countKeptByTexture());
    // The last brush is darker than the dirt in red, green and blue, so Maximum leaves those
    // texels as they are and the count must not move. The other three brighten what they touch.
    const Brush brushes[] = {
        {.size = 3, .hardness = 0.5f, .color = Color::White(), .blend = BlendMode::AlphaBlend},
        {.size = 2, .color = Color::White(), .blend = BlendMode::Replace},
        {.size = 4, .color = {0.9f, 0.9f, 0.9f, 0.5f}, .blend = BlendMode::Additive},
        {.size = 5, .color = {0.2f, 0.1f, 0.1f, 1}, .blend = BlendMode::Maximum}};
    float x = -4;
    for (const Brush& brush : brushes) {
        canvas->Paint(brush, {x, 0, 0.1f});
        x += 2.5f;
        surface->Count();
        ASSERT_TRUE(surface->countKeptByTexture());
        // White is the surface's default target, and its default tolerance comes to 25 byte steps.
        EXPECT_EQ(static_cast<std::size_t>(surface->differentCount()),
                  Scan(*canvas->texture(), {255, 255, 255, 255}, 25))
            << "after the brush at x " << x;
    }
}

TEST_F(PaintableSurfaceFixture, ASecondCounterWithOtherSettingsCountsTheTexels) {
    auto& other = canvas->object().AddComponent<PaintableSurface>(
        PaintableSurfaceDef{.targetColor = {0.45f, 0.35f, 0.2f, 1}});
    // Set before the first frame, in which the counters start. A texture holds one watch, and the
    // first counter's white target takes it; the second must not use that number, which would be
    // 200 and not 0.
    other.canvas = canvas;
    Frame();
    EXPECT_TRUE(surface->countKeptByTexture()) << "the first counter set the watch";
    EXPECT_FALSE(other.countKeptByTexture());
    EXPECT_EQ(surface->differentCount(), 200);
    EXPECT_EQ(other.differentCount(), 0) << "the dirt is its own target";
}
