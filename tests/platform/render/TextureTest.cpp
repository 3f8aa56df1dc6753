#include <gtest/gtest.h>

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
    RenderTexture::ReleaseTemporary(again);
    EXPECT_TRUE(Log::Contains("is not a temporary render texture in use", LogLevel::Error));
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST(RenderTexture, ActiveTargetDoesNotKeepItsTextureAlive) {
    auto target = RenderTexture::Create({.width = 4, .height = 4});
    RenderTexture::SetActive(target);
    EXPECT_EQ(RenderTexture::active(), target);
    target.reset();
    EXPECT_EQ(RenderTexture::active(), nullptr) << "a destroyed target reads as the screen";
}

TEST(Graphics, CopiesConvertFormatsAndKeepSums) {
    auto colour = Texture2D::Create(4, 4);
    colour->SetPixel(1, 2, {0.6f, 0.2f, 0.1f, 1});
    auto mask = RenderTexture::Create({.width = 4, .height = 4, .format = TextureFormat::R8});
    ASSERT_TRUE(Graphics::CopyTexture(*colour, *mask));
    EXPECT_EQ(mask->GetPixel(1, 2), (Color{Texture::ToFloat(153), 0, 0, 1})) << "red is kept";
    EXPECT_EQ(mask->ChannelSum(0), 153u);

    auto big = RenderTexture::Create({.width = 8, .height = 8, .format = TextureFormat::R8});
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_FALSE(Graphics::CopyTexture(*mask, *big));
    EXPECT_TRUE(Log::Contains("is 4x4", LogLevel::Error));
    mask->Fill({1, 0, 0, 1});
    Graphics::Blit(*mask, *big);
    EXPECT_EQ(big->ChannelSum(0), 64u * 255u) << "a scaled copy keeps its sums too";
}
