// Sprites copied into the glyph atlas: their texels land where SpriteRect says, with a ring of
// their own edge around them, follow their texture's changes, and come back after the atlas
// starts over; sprites that would not sample the same way stay out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/TextRasterizer.h"

using namespace platform;

namespace {

// Checks where TextRasterizer::SpriteRect puts sprites by comparing texels on the CPU, with no GL
// context. A test makes a texture and asks for its rectangle, and Mismatches walks the sprite and
// its ring, reading the atlas through AtlasTexel. Two counters show what the atlas did: the
// generation rises when it starts over, after which a rectangle has to be asked for again, and the
// revision of its texture tells whether texels were copied in.
constexpr int kSide = TextRasterizer::kAtlasSize;

// Texels that tell every corner and row apart, all opaque so that a bleed would show.
std::shared_ptr<Texture2D> Checker(int w, int h) {
    // Red and green step by 4 a texel and repeat after 64, while blue flips at each step in x or
    // y, so a copy shifted by one texel doesn't match.
    auto texture = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            texture->SetPixel(x, y,
                              {x * 4 % 256 / 255.0f, y * 4 % 256 / 255.0f, (x + y) % 2 ? 1.0f : 0.0f, 1});
    }
    return texture;
}

// Texel (x, y) of the sprite (rows bottom up, may be -1 or w / h for the ring) as the atlas holds
// it, given the rectangle SpriteRect gave.
Color AtlasTexel(const TextRasterizer& text, const Vector4& rect, int x, int y) {
    // The rectangle is in fractions of the atlas side; rounding removes the float error and gives
    // the whole texel the sprite starts at. An x or y of -1 then reaches the ring.
    const int x0 = static_cast<int>(std::lround(rect.x * kSide)),
              y0 = static_cast<int>(std::lround(rect.y * kSide));
    return text.atlas()->GetPixel(x0 + x, y0 + y);
}

// How many texels of the sprite and its ring differ from what the sprite's own clamped texture
// gives there.
int Mismatches(const TextRasterizer& text, const Vector4& rect, const Texture2D& sprite) {
    int n = 0;
    // From -1 up to and including the size, so a 40 × 24 sprite is checked over 42 × 26 = 1092
    // texels. Clamping maps the ring to the nearest edge texel, (-1, -1) to (0, 0).
    for (int y = -1; y <= sprite.height(); ++y) {
        for (int x = -1; x <= sprite.width(); ++x) {
            const Color want =
                sprite.GetPixel(std::clamp(x, 0, sprite.width() - 1), std::clamp(y, 0, sprite.height() - 1));
            if (AtlasTexel(text, rect, x, y) != want) ++n;
        }
    }
    return n;
}

class SpritesInTheAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // gtest makes a new fixture for each test, so no test sees sprites or glyphs packed by
    // another.
    TextRasterizer text;
};

} // namespace

TEST_F(SpritesInTheAtlas, ASpriteIsCopiedWithARingOfItsEdgeAndFollowsItsTexels) {
    (void)text.Layout("HUD 42", 40, 0, TextJustify::Left);
    const auto sprite = Checker(40, 24);
    const std::optional<Vector4> rect = text.SpriteRect(sprite);
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->z, 40.0f / kSide);
    EXPECT_FLOAT_EQ(rect->w, 24.0f / kSide);
    EXPECT_EQ(Mismatches(text, *rect, *sprite), 0);

    const std::uint64_t generation = text.atlasGeneration();
    // Opposite corners, because each also feeds three texels of the ring, which have to be
    // refreshed with it. The second one changes alpha too.
    sprite->SetPixel(0, 0, Color{1, 0, 1, 1});
    sprite->SetPixel(39, 23, Color{0, 1, 1, 0.5f});
    const std::optional<Vector4> again = text.SpriteRect(sprite);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *rect) << "changed texels are copied over the old ones, in the same place";
    EXPECT_EQ(Mismatches(text, *again, *sprite), 0);
    EXPECT_EQ(text.atlasGeneration(), generation);

    // Read after the changed texels went in, so that a further copy would show.
    const std::uint64_t revision = text.atlas()->revision();
    (void)text.SpriteRect(sprite);
    EXPECT_EQ(text.atlas()->revision(), revision) << "an unchanged sprite is not copied again";
}

TEST_F(SpritesInTheAtlas, OnlySpritesThatSampleAsTheAtlasDoesArePacked) {
    struct Case {
        std::string name;
        int w, h;
        TextureFormat format;
        FilterMode filter;
        WrapMode wrap;
        bool packed;
    };
    const Case cases[] = {
        {"largest", TextRasterizer::kLargestSprite, TextRasterizer::kLargestSprite, TextureFormat::RGBA8,
         FilterMode::Bilinear, WrapMode::Clamp, true},
        {"one texel", 1, 1, TextureFormat::RGBA8, FilterMode::Bilinear, WrapMode::Clamp, true},
        {"too wide", TextRasterizer::kLargestSprite + 1, 8, TextureFormat::RGBA8, FilterMode::Bilinear,
         WrapMode::Clamp, false},
        {"too tall", 8, TextRasterizer::kLargestSprite + 1, TextureFormat::RGBA8, FilterMode::Bilinear,
         WrapMode::Clamp, false},
        {"point filtered", 8, 8, TextureFormat::RGBA8, FilterMode::Point, WrapMode::Clamp, false},
        {"repeating", 8, 8, TextureFormat::RGBA8, FilterMode::Bilinear, WrapMode::Repeat, false},
        {"one channel", 8, 8, TextureFormat::R8, FilterMode::Bilinear, WrapMode::Clamp, false},
    };
    for (const Case& c : cases) {
        // A new rasterizer per case, so a refusal comes from the texture's own size, format,
        // filter or wrap and not from room taken by earlier cases.
        TextRasterizer fresh;
        auto texture = Texture2D::Create(c.w, c.h, c.format);
        texture->filterMode = c.filter;
        texture->wrapMode = c.wrap;
        EXPECT_EQ(fresh.SpriteRect(texture).has_value(), c.packed) << c.name;
    }
    EXPECT_FALSE(text.SpriteRect(nullptr));
}

TEST_F(SpritesInTheAtlas, SpritesComeBackAfterTheAtlasStartsOver) {
    const auto sprite = Checker(32, 32);
    ASSERT_TRUE(text.SpriteRect(sprite));
    const std::uint64_t start = text.atlasGeneration();
    // Each new size needs glyphs of its own, which fill the atlas until it starts over. The upper
    // bound ends the loop if it doesn't, and the assertion below then fails.
    for (int size = 100; size < 250 && text.atlasGeneration() == start; size += 2)
        (void)text.Layout("ABCDEFGHIJKLMNOPQRSTUVWXYZ", size, 0, TextJustify::Left);
    ASSERT_GT(text.atlasGeneration(), start);
    const std::optional<Vector4> rect = text.SpriteRect(sprite);
    ASSERT_TRUE(rect) << "copied into the fresh atlas";
    EXPECT_EQ(Mismatches(text, *rect, *sprite), 0);
}

TEST_F(SpritesInTheAtlas, SpritesLeaveTheLowerHalfToGlyphs) {
    // Keeps the textures so the first can be looked up again later. The refused one is added as
    // well, so fewer than 64 means that a refusal ended the loop.
    std::vector<std::shared_ptr<Texture2D>> sprites;
    for (int i = 0; i < 64; ++i) {
        sprites.push_back(Checker(TextRasterizer::kLargestSprite, TextRasterizer::kLargestSprite));
        if (!text.SpriteRect(sprites.back())) break;
    }
    EXPECT_LT(sprites.size(), 64u) << "the atlas runs out of room for sprites";
    const auto still = text.SpriteRect(sprites.front());
    ASSERT_TRUE(still) << "the ones packed stay";
    EXPECT_EQ(Mismatches(text, *still, *sprites.front()), 0);
    EXPECT_TRUE(text.SpriteRect(Checker(300, 8)) == std::nullopt);

    const std::uint64_t generation = text.atlasGeneration();
    // A new generation here would mean that the glyphs had found no room beside the packed
    // sprites.
    const TextLayout layout = text.Layout("0123456789 MONEY", 48, 0, TextJustify::Left);
    EXPECT_FALSE(layout.empty());
    EXPECT_EQ(layout.generation, generation) << "the glyphs still find room without starting over";
}
