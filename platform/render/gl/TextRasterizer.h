#pragma once
// TextRasterizer: turns UI texts into glyphs with SDL2_ttf and the game's font.
//
// Texts are laid out from a glyph atlas: each glyph is rasterised once per pixel size, packed
// into one texture, and a text is a list of quads into it. So a counter that changes every
// frame costs no rasterisation once its digits have been seen, and every text of a frame
// samples the same texture. When the atlas is full it starts over empty (its generation
// moves on and layouts made before read as stale); glyphs taller or wider than the atlas are
// left out.
//
// Small sprites share the atlas too (SpriteRect): copied in the first time they are drawn and
// again when their texels change, so a button's plate, caption and icon are one draw. They are
// kept to the upper half of the atlas, leaving the rest to glyphs, and go again with it when it
// starts over.
//
// The font is opened on the first text. When it can't be (the file is missing or broken),
// one error line names the path and every text comes out empty: the interface shows without
// its words rather than not at all.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

struct _TTF_Font;

namespace platform {

class Texture2D;

enum class TextJustify { Left, Center, Right };

struct TextBitmap {
    int width = 0;
    int height = 0;
    /// Coverage 0..255, one byte a pixel, rows from the top.
    std::vector<std::uint8_t> coverage;
    [[nodiscard]] bool empty() const noexcept { return width == 0 || height == 0; }
};

/// One glyph of a laid-out text.
struct TextGlyph {
    /// Its box in pixels from the top left of the text block, y down.
    Vector2 min{0, 0}, max{0, 0};
    /// The same box in the atlas, texture coordinates (v up, as textures run).
    Vector2 uvMin{0, 0}, uvMax{0, 0};
};

struct TextLayout {
    /// The block's size in pixels: the widest line by the lines' height.
    int width = 0;
    int height = 0;
    std::vector<TextGlyph> glyphs;
    /// The atlas generation the glyphs point into.
    std::uint64_t generation = 0;
    [[nodiscard]] bool empty() const noexcept { return width == 0 || height == 0 || glyphs.empty(); }
};

class TextRasterizer {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// Side of the square glyph atlas, in texels.
    static constexpr int kAtlasSize = 1024;
    /// The largest font size laid out, in pixels: a page holds a few dozen glyphs of it.
    /// Bigger text is drawn from this size, magnified.
    static constexpr int kLargestPixelSize = kAtlasSize / 4;

    explicit TextRasterizer(std::filesystem::path font = kDefaultFont);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    /// Lays `text` (UTF-8, '\n' breaks a line) out at a font size of `pixelSize` pixels, lines
    /// broken between words to fit `wrapWidth` pixels (0: only at '\n') and justified among
    /// themselves, rasterising only glyphs the atlas does not hold yet. Empty for an empty or
    /// blank text, a size below 1 or above kLargestPixelSize, or a font that could not be opened.
    [[nodiscard]] TextLayout Layout(std::string_view text, int pixelSize, int wrapWidth, TextJustify justify);
    /// The texture the glyphs of layouts of the current generation sample: white, with the
    /// coverage as alpha. Null before the first glyph.
    [[nodiscard]] const std::shared_ptr<Texture2D>& atlas() const noexcept { return atlas_; }
    /// Makes the atlas if there is none yet (a frame of plain images needs its white texels).
    void PrepareAtlas();
    /// A spot of the atlas that is opaque white whatever the generation: plain images drawn from
    /// it share the texts' texture, so a HUD of plain shapes and texts is one draw.
    [[nodiscard]] static Vector2 WhiteUv() noexcept;
    /// Moves on every time the atlas starts over; layouts of an older one must be made again.
    [[nodiscard]] std::uint64_t atlasGeneration() const noexcept { return generation_; }

    /// The largest sprite side copied into the atlas, in texels; bigger ones keep their texture.
    static constexpr int kLargestSprite = 256;
    /// Where `texture`'s whole area lies in the current atlas (x, y, w, h in texture coordinates),
    /// copying it in when the atlas lacks it or holds an older revision of its texels. None when
    /// it is not packed: larger than kLargestSprite, sampled other than the atlas is (point
    /// filtered, repeating), not RGBA, or the atlas has no room left for sprites.
    [[nodiscard]] std::optional<Vector4> SpriteRect(const std::shared_ptr<const Texture2D>& texture);

    /// The whole text as one bitmap, rasterised by the font engine in one go (a reference for
    /// Layout, and for tools that want a picture of a text). Same arguments as Layout.
    [[nodiscard]] TextBitmap Rasterize(std::string_view text, int pixelSize, int wrapWidth,
                                       TextJustify justify);
    /// False once the font turned out not to open.
    [[nodiscard]] bool available() const noexcept { return !failed_; }

    /// How often any rasterizer of the process asked the font engine for pixels (a glyph, or a
    /// whole text for Rasterize): what a frame that changes no text should not add to.
    [[nodiscard]] static std::uint64_t rasterizationCount() noexcept;

private:
    struct Glyph {
        float advance = 0;
        // The glyph's ink from the pen position and the line's top, and where it sits in the
        // atlas (texels from the top left); no ink: w and h 0.
        int offsetX = 0, offsetY = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Metrics {
        int height = 0;
        int lineSkip = 0;
    };
    bool Open(int pixelSize);
    const Glyph* GlyphOf(char32_t codepoint, int pixelSize);
    const Metrics* MetricsOf(int pixelSize);
    bool Pack(int w, int h, int& x, int& y);
    void StartAtlas();
    [[nodiscard]] TextLayout LayoutOnce(const std::u32string& text, int pixelSize, int wrapWidth,
                                        TextJustify justify);

    std::filesystem::path path_;
    _TTF_Font* font_ = nullptr;
    int size_ = 0;
    bool failed_ = false;
    bool ttfStarted_ = false;

    std::shared_ptr<Texture2D> atlas_;
    // The atlas given up last, kept until the next one goes: a frame may still draw from it.
    std::shared_ptr<Texture2D> previous_;
    std::uint64_t generation_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_; // by pixel size and codepoint
    std::unordered_map<int, Metrics> metrics_;
    struct SpriteSlot {
        std::weak_ptr<const Texture2D> source;
        std::uint64_t revision = 0;
        // Its box in the atlas with the ring of edge texels around it (texels from the top left).
        int x = 0, y = 0;
    };
    void CopySprite(const Texture2D& texture, SpriteSlot& slot);
    std::unordered_map<const Texture2D*, SpriteSlot> sprites_;
};

} // namespace platform
