// Texts rasterised with the game's font, and what happens without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/TextRasterizer.h"

using namespace platform;

namespace {

class TextRasterizing : public ::testing::Test {
protected:
    // The log is shared by the whole process, so each test starts it empty. Checks such as no
    // lines at all, or an error count of 1, then see only what this test caused.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
};

// The coverage a layout puts on its block, read back from the atlas glyph by glyph.
TextBitmap Compose(const TextRasterizer& text, const TextLayout& layout) {
    // The coverage vector starts at zero, so pixels that no glyph reaches stay blank.
    TextBitmap out{layout.width, layout.height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(layout.width * layout.height))};
    const int side = TextRasterizer::kAtlasSize;
    for (const TextGlyph& g : layout.glyphs) {
        // Multiplying by the atlas side turns a texture coordinate back into a texel. Rounding
        // rather than truncating keeps a value just under a whole number from landing one texel
        // too low.
        const int ax = static_cast<int>(std::lround(g.uvMin.x * side));
        // Texture v grows upwards, so 1 - v counts rows down from the top edge: uvMin.y = 1 gives
        // row 0.
        const int ay = static_cast<int>(std::lround((1 - g.uvMin.y) * side)); // rows from the top
        for (int y = 0; y < static_cast<int>(g.max.y - g.min.y); ++y) {
            for (int x = 0; x < static_cast<int>(g.max.x - g.min.x); ++x) {
                const int bx = static_cast<int>(g.min.x) + x, by = static_cast<int>(g.min.y) + y;
                // A glyph's box may reach past the edge of the block. Those pixels are dropped, as
                // they would index outside the coverage or wrap into a neighbouring row.
                if (bx < 0 || by < 0 || bx >= out.width || by >= out.height) continue;
                // Atlas rows are stored bottom first, so the row counted from the top is flipped
                // again: ay = 0 and y = 0 read row side - 1, the last one stored.
                const std::size_t texel = static_cast<std::size_t>(side - 1 - (ay + y)) * side + (ax + x);
                auto& pixel = out.coverage[static_cast<std::size_t>(by * out.width + bx)];
                // Boxes of neighbouring glyphs can overlap. Taking the maximum keeps the blank
                // margin of one from wiping out ink that another has already put there.
                pixel = std::max(pixel, text.atlas()->ReadChannel(texel, 3));
            }
        }
    }
    return out;
}

// Pixels whose coverage differs by more than a third between the two bitmaps, over the
// smaller common area; the sizes must agree within a pixel or two.
int Mismatches(const TextBitmap& a, const TextBitmap& b) {
    int n = 0;
    for (int y = 0; y < std::min(a.height, b.height); ++y) {
        for (int x = 0; x < std::min(a.width, b.width); ++x) {
            // The coverage bytes widen to int before the subtraction, so a negative difference is
            // possible and abs is needed. A difference of 85 still passes and 86 counts. Each
            // bitmap is indexed with its own width because the two may differ by a pixel or so,
            // and a shared stride would shear the rows.
            if (std::abs(a.coverage[static_cast<std::size_t>(y * a.width + x)] -
                         b.coverage[static_cast<std::size_t>(y * b.width + x)]) > 85)
                ++n;
        }
    }
    return n;
}

TEST_F(TextRasterizing, GlyphsFromTheAtlasMakeTheSameTextAsTheFontEngineDoes) {
    struct Case {
        const char* text;
        int size;
        int wrap;
        TextJustify justify;
    };
    // The cases vary what moves glyphs about: repeated spaces, descenders and punctuation, each
    // justification, wrapping at 260 pixels and an explicit line break. A wrap of 0 sets no width
    // limit.
    for (const Case& c :
         {Case{"12.3K", 32, 0, TextJustify::Left}, Case{"$12.3K", 64, 0, TextJustify::Center},
          Case{"jog, fly; Wavy", 28, 0, TextJustify::Right}, Case{"LEVEL 4", 40, 0, TextJustify::Center},
          Case{"X  1.25", 36, 0, TextJustify::Left},
          Case{"Hold and drag to walk and mow", 30, 260, TextJustify::Center},
          Case{"two\nlines", 30, 0, TextJustify::Right}}) {
        TextRasterizer text;
        const TextLayout layout = text.Layout(c.text, c.size, c.wrap, c.justify);
        const TextBitmap whole = text.Rasterize(c.text, c.size, c.wrap, c.justify);
        // This has to stop the case. An empty layout would leave Mismatches no common area to look
        // at, and the pixel check below would pass on nothing.
        ASSERT_FALSE(layout.empty()) << c.text;
        EXPECT_NEAR(layout.height, whole.height, 2) << c.text;
        EXPECT_NEAR(layout.width, whole.width, 2) << c.text;
        const TextBitmap composed = Compose(text, layout);
        const auto ink =
            std::count_if(whole.coverage.begin(), whole.coverage.end(), [](auto v) { return v > 128; });
        // The allowance grows with the text: 1000 ink pixels give a limit of 22, so at most 21 may
        // differ, while a text with fewer than 50 ink pixels may differ in one.
        EXPECT_LT(Mismatches(composed, whole), ink / 50 + 2)
            << c.text << ": the glyphs stand where the font puts them";
    }
}

TEST_F(TextRasterizing, AGlyphIsRasterisedOncePerSizeHoweverOftenTextsChange) {
    TextRasterizer text;
    // The count is static and other tests add to it, so only differences from this starting value
    // mean anything.
    const std::uint64_t before = TextRasterizer::rasterizationCount();
    (void)text.Layout("0123456789.K", 32, 0, TextJustify::Left);
    const std::uint64_t seen = TextRasterizer::rasterizationCount();
    // Ten digits, the point and the K are 12 different glyphs, which is all the loop below needs.
    EXPECT_EQ(seen - before, 12u) << "one per glyph";
    // A counter counting up from 0 to 2,000 in thousands, a new text nearly every step.
    for (int money = 0; money <= 2000; money += 7) {
        // Integer division cuts the amount to one decimal: 1232 gives 1 and 12 % 10 = 2, so
        // "1.2K". Each text is spelled with the 12 glyphs already made at size 32.
        const std::string shown = std::to_string(money / 1000) + "." + std::to_string(money / 100 % 10) + "K";
        EXPECT_FALSE(text.Layout(shown, 32, 0, TextJustify::Left).empty());
    }
    EXPECT_EQ(TextRasterizer::rasterizationCount(), seen) << "no glyph it had already";
    (void)text.Layout("1K", 48, 0, TextJustify::Left);
    EXPECT_EQ(TextRasterizer::rasterizationCount(), seen + 2) << "another size is other glyphs";
}

TEST_F(TextRasterizing, AFullAtlasStartsOverAndLayoutsStayRight) {
    TextRasterizer text;
    const std::uint64_t first = text.atlasGeneration();
    (void)text.Layout("A", 40, 0, TextJustify::Left);
    // The starting generation is taken after the first glyph, because making the atlas raises the
    // number too. Taken earlier, it would end the filling loop before it began.
    const std::uint64_t start = text.atlasGeneration();
    EXPECT_GT(start, first) << "the atlas is made with the first glyph";
    // Big letters at many sizes fill a page.
    for (int size = 100; size < 250 && text.atlasGeneration() == start; size += 2)
        (void)text.Layout("ABCDEFGHIJKLMNOPQRSTUVWXYZ", size, 0, TextJustify::Left);
    // The loop stops as soon as the generation moves, and its size limit of 250 keeps it finite.
    // If the atlas never starts over, the failure shows here and the test does not hang.
    EXPECT_GT(text.atlasGeneration(), start);
    const TextLayout layout = text.Layout("MOW 42", 80, 0, TextJustify::Left);
    // The layout must carry the current generation: its texture coordinates hold only for the
    // atlas contents they were made from, and Compose reads the atlas as it is now.
    EXPECT_EQ(layout.generation, text.atlasGeneration());
    EXPECT_LT(Mismatches(Compose(text, layout), text.Rasterize("MOW 42", 80, 0, TextJustify::Left)), 40);
}

TEST_F(TextRasterizing, TextsWithNothingToLayOutAreEmpty) {
    TextRasterizer text;
    // Blank text and sizes out of range come back as an empty layout, at both ends: 0 as well as
    // 100000.
    for (auto [what, size] : {std::pair{"", 30}, {"   ", 30}, {"size zero", 0}, {"far too big", 100000}})
        EXPECT_TRUE(text.Layout(what, size, 0, TextJustify::Left).empty()) << '"' << what << "\" at " << size;
    // The byte ff never occurs in UTF-8, and e2 82 is a three-byte sequence cut short. The
    // readable word between them must still be laid out.
    EXPECT_FALSE(text.Layout("\xff broken \xe2\x82", 30, 0, TextJustify::Left).empty())
        << "broken UTF-8 shows what it can";
    TextRasterizer missing("/nonexistent/fonts/Gone.ttf");
    EXPECT_TRUE(missing.Layout("first", 30, 0, TextJustify::Left).empty());
    EXPECT_TRUE(Log::Contains("/nonexistent/fonts/Gone.ttf", LogLevel::Error));
}

TEST_F(TextRasterizing, ATextComesOutAtItsSizeWithInkAndBlanks) {
    TextRasterizer text;
    const TextBitmap bitmap = text.Rasterize("MOW 123", 40, 0, TextJustify::Left);
    ASSERT_FALSE(bitmap.empty());
    // The bounds allow a line height from 1 to 1.5 times the font size of 40, so they do not hang
    // on the font's exact metrics.
    EXPECT_GE(bitmap.height, 40);
    EXPECT_LE(bitmap.height, 60);
    EXPECT_GT(bitmap.width, bitmap.height * 3) << "seven characters on one line";
    const auto ink =
        std::count_if(bitmap.coverage.begin(), bitmap.coverage.end(), [](auto c) { return c > 128; });
    // The two bounds rule out a blank bitmap and a solid block: there must be over 200 inked
    // pixels, yet fewer than half of the area.
    EXPECT_GT(ink, 200);
    EXPECT_LT(ink, static_cast<long>(bitmap.coverage.size() / 2));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TextRasterizing, LinesBreakBetweenWordsToFitTheWidth) {
    TextRasterizer text;
    const TextBitmap one = text.Rasterize("cut the grass", 30, 0, TextJustify::Center);
    // Half the one-line width cannot hold the whole text, so it must break at least once. The
    // third bitmap gets its break from the newline, with no width limit.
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
    // Asking for nothing is an ordinary request, so it must not leave a line in the log.
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TextRasterizing, AMissingFontIsOneErrorLineNamingItsPathAndNoText) {
    TextRasterizer text("/nonexistent/fonts/Gone.ttf");
    EXPECT_TRUE(text.Rasterize("first", 30, 0, TextJustify::Left).empty());
    // The second request fails like the first but must not report again, which is why the error
    // count below is 1 for two calls.
    EXPECT_TRUE(text.Rasterize("second", 30, 0, TextJustify::Left).empty());
    EXPECT_FALSE(text.available());
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains("/nonexistent/fonts/Gone.ttf", LogLevel::Error));
}

} // namespace
