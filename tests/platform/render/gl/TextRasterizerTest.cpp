// Texts rasterised with the game's font, and what happens without it.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/gl/TextRasterizer.h"

using namespace platform;

namespace {

class TextRasterizing : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
};

TEST_F(TextRasterizing, ATextComesOutAtItsSizeWithInkAndBlanks) {
    TextRasterizer text;
    const TextBitmap bitmap = text.Rasterize("MOW 123", 40, 0, TextJustify::Left);
    ASSERT_FALSE(bitmap.empty());
    EXPECT_GE(bitmap.height, 40);
    EXPECT_LE(bitmap.height, 60);
    EXPECT_GT(bitmap.width, bitmap.height * 3) << "seven characters on one line";
    const auto ink =
        std::count_if(bitmap.coverage.begin(), bitmap.coverage.end(), [](auto c) { return c > 128; });
    EXPECT_GT(ink, 200);
    EXPECT_LT(ink, static_cast<long>(bitmap.coverage.size() / 2));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TextRasterizing, LinesBreakBetweenWordsToFitTheWidth) {
    TextRasterizer text;
    const TextBitmap one = text.Rasterize("cut the grass", 30, 0, TextJustify::Center);
    const TextBitmap wrapped = text.Rasterize("cut the grass", 30, one.width / 2, TextJustify::Center);
    const TextBitmap broken = text.Rasterize("cut\nthe grass", 30, 0, TextJustify::Center);
    EXPECT_LE(wrapped.width, one.width / 2);
    EXPECT_GE(wrapped.height, one.height * 2);
    EXPECT_GE(broken.height, one.height * 2);
}

TEST_F(TextRasterizing, NothingToDrawGivesAnEmptyBitmap) {
    TextRasterizer text;
    EXPECT_TRUE(text.Rasterize("", 30, 0, TextJustify::Left).empty());
    EXPECT_TRUE(text.Rasterize("size zero", 0, 0, TextJustify::Left).empty());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TextRasterizing, AMissingFontIsOneErrorLineNamingItsPathAndNoText) {
    TextRasterizer text("/nonexistent/fonts/Gone.ttf");
    EXPECT_TRUE(text.Rasterize("first", 30, 0, TextJustify::Left).empty());
    EXPECT_TRUE(text.Rasterize("second", 30, 0, TextJustify::Left).empty());
    EXPECT_FALSE(text.available());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains("/nonexistent/fonts/Gone.ttf", LogLevel::Error));
}

} // namespace
