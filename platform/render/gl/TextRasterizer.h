#pragma once
// TextRasterizer: turns UI texts into coverage bitmaps with SDL2_ttf and the game's font.
//
// The font is opened on the first text. When it can't be (the file is missing or broken),
// one error line names the path and every text comes out empty: the interface shows without
// its words rather than not at all.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace platform {

enum class TextJustify { Left, Center, Right };

struct TextBitmap {
    int width = 0;
    int height = 0;
    /// Coverage 0..255, one byte a pixel, rows from the top.
    std::vector<std::uint8_t> coverage;
    [[nodiscard]] bool empty() const noexcept { return width == 0 || height == 0; }
};

class TextRasterizer {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextRasterizer(std::filesystem::path font = kDefaultFont);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    /// `text` (UTF-8, '\n' breaks a line) at a font size of `pixelSize` pixels, lines broken
    /// between words to fit `wrapWidth` pixels (0: only at '\n') and justified among
    /// themselves. Empty for an empty text, a size below 1 or a font that could not be opened.
    [[nodiscard]] TextBitmap Rasterize(std::string_view text, int pixelSize, int wrapWidth,
                                       TextJustify justify);
    /// False once the font turned out not to open.
    [[nodiscard]] bool available() const noexcept { return !failed_; }

private:
    bool Open(int pixelSize);

    std::filesystem::path path_;
    _TTF_Font* font_ = nullptr;
    int size_ = 0;
    bool failed_ = false;
    bool ttfStarted_ = false;
};

} // namespace platform
