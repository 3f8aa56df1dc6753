/*
 * Checks the pool of temporary render textures, the active target, copies between textures, and
 * the figures a texture keeps about its own texels: channel sums, the least value of each block,
 * the count of texels that differ from a target, and a revision. The figures are compared with
 * numbers worked out by hand or with a second texture written texel by texel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

using namespace platform;

TEST(RenderTexture, TemporariesComeBackFromThePool) {
    const RenderTextureDescriptor d{
        .width = 32, .height = 16, .format = TextureFormat::R8, .enableRandomWrite = true};
    auto first = RenderTexture::GetTemporary(d);
    EXPECT_TRUE(first->isTemporary());
    // The count covers the whole process, so this relies on earlier tests having released their
    // temporaries.
    EXPECT_EQ(RenderTexture::temporariesInUse(), 1);
    RenderTexture::ReleaseTemporary(first);
    auto again = RenderTexture::GetTemporary(d);
    EXPECT_EQ(again, first);
    auto other = RenderTexture::GetTemporary({.width = 32, .height = 16});
    EXPECT_NE(other, first) << "another description gets another texture";
    RenderTexture::ReleaseTemporary(again);
    RenderTexture::ReleaseTemporary(other);

    Log::SetEcho(false);
    Log::Clear();
    // This texture was already released above: a second release must log an error and leave the
    // count at 0, not take it below.
    RenderTexture::ReleaseTemporary(again);
    EXPECT_TRUE(Log::Contains("is not a temporary render texture in use", LogLevel::Error));
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST(RenderTexture, ActiveTargetDoesNotKeepItsTextureAlive) {
    auto target = RenderTexture::Create({.width = 4, .height = 4});
    RenderTexture::SetActive(target);
    EXPECT_EQ(RenderTexture::active(), target);
    // This lets go of the test's only owning handle, so active can turn null only if it does not
    // own the texture itself.
    target.reset();
    EXPECT_EQ(RenderTexture::active(), nullptr) << "a destroyed target reads as the screen";
}

TEST(Graphics, CopiesConvertFormatsAndKeepSums) {
    auto colour = Texture2D::Create(4, 4);
    colour->SetPixel(1, 2, {0.6f, 0.2f, 0.1f, 1});
    auto mask = RenderTexture::Create({.width = 4, .height = 4, .format = TextureFormat::R8});
    ASSERT_TRUE(Graphics::CopyTexture(*colour, *mask));
    // Red is stored as 0.6 * 255 = 153. R8 has no other channel, so green and blue read back as 0
    // and alpha as 1.
    EXPECT_EQ(mask->GetPixel(1, 2), (Color{Texture::ToFloat(153), 0, 0, 1})) << "red is kept";
    EXPECT_EQ(mask->ChannelSum(0), 153u);

    auto big = RenderTexture::Create({.width = 8, .height = 8, .format = TextureFormat::R8});
    Log::SetEcho(false);
    Log::Clear();
    // CopyTexture refuses textures of different sizes; Blit below scales instead, filling all 8 *
    // 8 = 64 texels with 255.
    EXPECT_FALSE(Graphics::CopyTexture(*mask, *big));
    EXPECT_TRUE(Log::Contains("is 4x4", LogLevel::Error));
    mask->Fill({1, 0, 0, 1});
    Graphics::Blit(*mask, *big);
    EXPECT_EQ(big->ChannelSum(0), 64u * 255u) << "a scaled copy keeps its sums too";
}

// The least value per block is what tells a renderer a mask region is painted all over: it must
// follow every kind of write, go up as well as down, and never claim more than is there.
TEST(TextureBlockMinimum, FollowsEveryWriteAndNeverOverstatesARegion) {
    constexpr int B = Texture::kBlock;
    auto mask = Texture2D::Create(3 * B, 2 * B, TextureFormat::R8); // 3 × 2 blocks
    // Both corners are inclusive, so the whole texture ends at (3 * B - 1, 2 * B - 1).
    const auto painted = [&](int x0, int y0, int x1, int y1) { return mask->BlockMinimum(x0, y0, x1, y1); };
    EXPECT_EQ(painted(0, 0, 3 * B - 1, 2 * B - 1), 0);

    mask->Fill(Color::White());
    EXPECT_EQ(painted(0, 0, 3 * B - 1, 2 * B - 1), 255);
    mask->SetPixel(B + 3, 4, Color{0.5f, 0, 0, 1}); // one texel in block (1, 0)
    // 0.5 * 255 = 127.5, which is stored rounded up as 128.
    EXPECT_EQ(painted(B, 0, 2 * B - 1, B - 1), 128);
    EXPECT_EQ(painted(0, 0, B - 1, 2 * B - 1), 255) << "the blocks beside it are untouched";
    // The range misses the texel at (B + 3, 4), yet gets its value: an answer may be lower than
    // the true minimum of the range, but not higher.
    EXPECT_EQ(painted(B + 10, 10, B + 12, 12), 128) << "a part of a block answers for all of it";
    EXPECT_EQ(painted(-5, -5, 100, 100), 128) << "clamped to the texture";

    const std::vector<std::uint8_t> row(B, 255);
    // The B values cover row 4 of block (1, 0) from edge to edge. The minimum has to rise again
    // here, so keeping the lowest value ever written would not do.
    mask->WriteRow(B, 4, row); // paints over the texel: the block is whole again
    EXPECT_EQ(painted(B, 0, 2 * B - 1, B - 1), 255);
    EXPECT_EQ(mask->ChannelSum(0), 255u * mask->texelCount()) << "a row write keeps the sum";
    const std::vector<std::uint8_t> low{10, 20, 30};
    // The row starts in the last column of block (1, 1): 10 lands there, while 20 and 30 fall in
    // block (2, 1), whose minimum becomes 20.
    mask->WriteRow(2 * B - 1, B, low); // across blocks (1, 1) and (2, 1)
    EXPECT_EQ(painted(B, B, 2 * B - 1, 2 * B - 1), 10);
    EXPECT_EQ(painted(2 * B, B, 3 * B - 1, 2 * B - 1), 20);
    // The three texels held 255 before, so the sum drops by 255 - 10, 255 - 20 and 255 - 30.
    EXPECT_EQ(mask->ChannelSum(0), 255u * mask->texelCount() - (245 + 235 + 225));

    auto copy = Texture2D::Create(3 * B, 2 * B, TextureFormat::R8);
    Graphics::CopyTexture(*mask, *copy);
    EXPECT_EQ(copy->BlockMinimum(2 * B, B, 3 * B - 1, 2 * B - 1), 20) << "a copy carries them over";
}

// Art is set whole from colours: what every write keeps (sums, the difference count, block
// minima) must come out as a texel-by-texel write would leave it.
TEST(Texture2D, SettingEveryPixelKeepsWhatTheTextureCounts) {
    Log::SetEcho(false);
    for (const TextureFormat format : {TextureFormat::RGBA8, TextureFormat::R8}) {
        auto texture = Texture2D::Create(40, 20, format);
        // Both textures get their watch before any colours are written, so the count of differing
        // texels has to be kept up by the writes themselves.
        texture->WatchDifference({.target = {255, 0, 0, 255}, .limit = 10});
        std::vector<Color> colours(texture->texelCount());
        // Red repeats every 7 texels and green every 3, so neighbours differ and a misplaced texel
        // would show in the comparison.
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = {static_cast<float>(i % 7) / 6, static_cast<float>(i % 3) / 2, 0.25f, 1};
        ASSERT_TRUE(texture->SetPixels(colours));
        auto reference = Texture2D::Create(40, 20, format);
        reference->WatchDifference(texture->differenceWatch());
        // The colours run row by row, so texel (x, y) takes entry y * 40 + x.
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x)
                reference->SetPixel(x, y, colours[static_cast<std::size_t>(y) * 40 + x]);
        }
        EXPECT_TRUE(std::equal(texture->texels().begin(), texture->texels().end(),
                               reference->texels().begin(), reference->texels().end()));
        for (int ch = 0; ch < texture->channelCount(); ++ch)
            EXPECT_EQ(texture->ChannelSum(ch), reference->ChannelSum(ch)) << ch;
        EXPECT_EQ(texture->differingTexels(), reference->differingTexels());
        EXPECT_EQ(texture->BlockMinimum(0, 0, 39, 19), reference->BlockMinimum(0, 0, 39, 19));

        // Read just before the refused call: 40 * 20 = 800 colours are needed, and a list of 10
        // must be turned down before any texel is written.
        const std::uint64_t revision = texture->revision();
        EXPECT_FALSE(texture->SetPixels(std::span(colours).first(10)));
        EXPECT_TRUE(Log::Contains("10 colours given, 800 expected", LogLevel::Error));
        EXPECT_EQ(texture->revision(), revision) << "a short list changes nothing";
    }
}
