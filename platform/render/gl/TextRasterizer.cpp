#include "platform/render/gl/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"

namespace platform {

namespace {

std::atomic<std::uint64_t> rasterizations{0};

// UTF-8 to code points; a byte that starts no valid sequence reads as U+FFFD.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xE0) == 0xC0 ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : -1;
        char32_t cp = extra <= 0 ? lead : lead & (0x3F >> extra);
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < n;
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : U'\uFFFD');
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

std::uint64_t GlyphKey(char32_t codepoint, int pixelSize) {
    return static_cast<std::uint64_t>(pixelSize) << 32 | codepoint;
}

// A glyph's box and its neighbours' stay a texel apart, so bilinear sampling never bleeds.
constexpr int kPadding = 1;
constexpr int kWhiteSide = 2;

} // namespace

TextRasterizer::TextRasterizer(std::filesystem::path font) : path_(std::move(font)) {}

std::uint64_t TextRasterizer::rasterizationCount() noexcept { return rasterizations.load(); }

TextRasterizer::~TextRasterizer() {
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

bool TextRasterizer::Open(int pixelSize) {
    if (failed_) return false;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            failed_ = true;
            Log::Error(std::string("text rendering could not start (") + TTF_GetError() +
                       "): texts are not drawn");
            return false;
        }
        ttfStarted_ = true;
    }
    if (!font_) {
        font_ = TTF_OpenFont(path_.string().c_str(), pixelSize);
        if (!font_) {
            failed_ = true;
            Log::Error("font " + path_.string() + " could not be opened (" + TTF_GetError() +
                       "): texts are not drawn");
            return false;
        }
        size_ = pixelSize;
        return true;
    }
    if (size_ != pixelSize && TTF_SetFontSize(font_, pixelSize) == 0) size_ = pixelSize;
    return size_ == pixelSize;
}

TextBitmap TextRasterizer::Rasterize(std::string_view text, int pixelSize, int wrapWidth,
                                     TextJustify justify) {
    TextBitmap bitmap;
    if (text.empty() || pixelSize < 1 || !Open(pixelSize)) return bitmap;
    TTF_SetFontWrappedAlign(font_, justify == TextJustify::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                   : justify == TextJustify::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_LEFT);
    const std::string utf8(text);
    ++rasterizations;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    if (!surface) return bitmap; // only blanks, or a glyph the font cannot shape: nothing to show
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return bitmap;
    bitmap.width = argb->w;
    bitmap.height = argb->h;
    bitmap.coverage.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            bitmap.coverage[static_cast<std::size_t>(y) * argb->w + x] =
                static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return bitmap;
}

// --- the glyph atlas ---------------------------------------------------------------------------

void TextRasterizer::StartAtlas() {
    previous_ = std::move(atlas_);
    atlas_ = Texture2D::Create(kAtlasSize, kAtlasSize, TextureFormat::RGBA8, "text atlas");
    std::vector<std::uint8_t> white(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 255);
    for (std::size_t i = 3; i < white.size(); i += 4)
        white[i] = 0;
    // The white spot: the first 2 × 2 texels stay opaque (WhiteUv samples their shared corner).
    for (int y = 0; y < kWhiteSide; ++y) {
        for (int x = 0; x < kWhiteSide; ++x)
            white[(static_cast<std::size_t>(kAtlasSize - 1 - y) * kAtlasSize + static_cast<std::size_t>(x)) *
                      4 +
                  3] = 255;
    }
    atlas_->SetTexels(white);
    glyphs_.clear();
    sprites_.clear();
    shelfX_ = kWhiteSide + kPadding;
    shelfY_ = 0;
    shelfHeight_ = kWhiteSide + kPadding;
    ++generation_;
}

void TextRasterizer::PrepareAtlas() {
    if (!atlas_) StartAtlas();
}

Vector2 TextRasterizer::WhiteUv() noexcept {
    const float middle = static_cast<float>(kWhiteSide) * 0.5f / static_cast<float>(kAtlasSize);
    return {middle, 1 - middle};
}

// Shelves: glyphs side by side in rows as tall as the tallest glyph of the row.
bool TextRasterizer::Pack(int w, int h, int& x, int& y) {
    if (!atlas_) StartAtlas();
    if (w + kPadding > kAtlasSize || h + kPadding > kAtlasSize) return false;
    if (shelfX_ + w + kPadding > kAtlasSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    return true;
}

// --- sprites in the atlas ----------------------------------------------------------------------

std::optional<Vector4> TextRasterizer::SpriteRect(const std::shared_ptr<const Texture2D>& texture) {
    if (!texture) return std::nullopt;
    const int w = texture->width(), h = texture->height();
    if (w > kLargestSprite || h > kLargestSprite || texture->format() != TextureFormat::RGBA8 ||
        texture->filterMode != FilterMode::Bilinear || texture->wrapMode != WrapMode::Clamp)
        return std::nullopt;
    if (!atlas_) StartAtlas();
    auto found = sprites_.find(texture.get());
    if (found != sprites_.end() && found->second.source.expired()) {
        // A texture dropped since; another now lives at its address. Its old box stays unused
        // until the atlas starts over.
        sprites_.erase(found);
        found = sprites_.end();
    }
    if (found == sprites_.end()) {
        SpriteSlot slot{.source = texture};
        // A ring of the sprite's own edge texels around it: filtering at its border reads the
        // border again rather than whatever lies next to it, as clamping its own texture would.
        const int x0 = shelfX_, y0 = shelfY_, h0 = shelfHeight_;
        if (!Pack(w + 2, h + 2, slot.x, slot.y) || slot.y + h + 2 > kAtlasSize / 2) {
            // Glyphs keep the lower half: sprites must never push the texts into starting over.
            shelfX_ = x0, shelfY_ = y0, shelfHeight_ = h0;
            return std::nullopt;
        }
        found = sprites_.emplace(texture.get(), slot).first;
        CopySprite(*texture, found->second);
    } else if (found->second.revision != texture->revision()) {
        CopySprite(*texture, found->second);
    }
    const SpriteSlot& slot = found->second;
    const float texel = 1.0f / static_cast<float>(kAtlasSize);
    // Texel rows run bottom up in the texture: the box's lowest row is kAtlasSize - y - h - 2.
    return Vector4{static_cast<float>(slot.x + 1) * texel,
                   static_cast<float>(kAtlasSize - slot.y - h - 1) * texel, static_cast<float>(w) * texel,
                   static_cast<float>(h) * texel};
}

void TextRasterizer::CopySprite(const Texture2D& texture, SpriteSlot& slot) {
    const int w = texture.width(), h = texture.height();
    const std::size_t bottom = static_cast<std::size_t>(kAtlasSize - slot.y - h - 2);
    for (int j = 0; j < h + 2; ++j) {
        const std::size_t row =
            (bottom + static_cast<std::size_t>(j)) * kAtlasSize + static_cast<std::size_t>(slot.x);
        const std::size_t from =
            static_cast<std::size_t>(std::clamp(j - 1, 0, h - 1)) * static_cast<std::size_t>(w);
        for (int i = 0; i < w + 2; ++i) {
            const std::size_t texel = from + static_cast<std::size_t>(std::clamp(i - 1, 0, w - 1));
            for (int c = 0; c < 4; ++c)
                atlas_->WriteChannel(row + static_cast<std::size_t>(i), c, texture.ReadChannel(texel, c));
        }
    }
    slot.revision = texture.revision();
}

const TextRasterizer::Metrics* TextRasterizer::MetricsOf(int pixelSize) {
    if (auto found = metrics_.find(pixelSize); found != metrics_.end()) return &found->second;
    if (!Open(pixelSize)) return nullptr;
    return &metrics_.emplace(pixelSize, Metrics{TTF_FontHeight(font_), TTF_FontLineSkip(font_)})
                .first->second;
}

const TextRasterizer::Glyph* TextRasterizer::GlyphOf(char32_t codepoint, int pixelSize) {
    const std::uint64_t key = GlyphKey(codepoint, pixelSize);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
    if (!Open(pixelSize)) return nullptr;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
        glyph.advance = static_cast<float>(advance);
    ++rasterizations;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* argb = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (argb) {
        SDL_LockSurface(argb);
        auto coverage = [&](int x, int y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            return static_cast<std::uint8_t>(row[x] >> 24);
        };
        int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
        for (int y = 0; y < argb->h; ++y) {
            for (int x = 0; x < argb->w; ++x) {
                if (coverage(x, y) == 0) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        // The surface is the glyph drawn as a one-letter line: its top is the line's top, and
        // the pen starts right of any ink that reaches left of it.
        const int penX = std::max(0, -minX);
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        bool packed = x1 >= x0 && Pack(w, h, glyph.x, glyph.y);
        if (x1 >= x0 && !packed && w + kPadding <= kAtlasSize && h + kPadding <= kAtlasSize) {
            StartAtlas(); // full: start over, and the texts of the frame are laid out again
            packed = Pack(w, h, glyph.x, glyph.y);
        }
        if (packed) {
            glyph.w = w;
            glyph.h = h;
            glyph.offsetX = x0 - penX;
            glyph.offsetY = y0;
            for (int y = 0; y < glyph.h; ++y) {
                const std::size_t row = static_cast<std::size_t>(kAtlasSize - 1 - (glyph.y + y)) * kAtlasSize;
                for (int x = 0; x < glyph.w; ++x)
                    atlas_->WriteChannel(row + static_cast<std::size_t>(glyph.x + x), 3,
                                         coverage(x0 + x, y0 + y));
            }
        } else if (x1 >= x0) {
            // No room even in an empty atlas: drawn as a blank of its width.
            glyph.w = glyph.h = 0;
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    }
    return &glyphs_.emplace(key, glyph).first->second;
}

TextLayout TextRasterizer::Layout(std::string_view text, int pixelSize, int wrapWidth, TextJustify justify) {
    if (text.empty() || pixelSize < 1 || pixelSize > kLargestPixelSize || failed_) return {};
    const std::u32string codepoints = Decode(text);
    TextLayout layout = LayoutOnce(codepoints, pixelSize, wrapWidth, justify);
    // The atlas filled up and started over halfway: lay it out again in the fresh one.
    if (layout.generation != generation_) layout = LayoutOnce(codepoints, pixelSize, wrapWidth, justify);
    return layout;
}

TextLayout TextRasterizer::LayoutOnce(const std::u32string& text, int pixelSize, int wrapWidth,
                                      TextJustify justify) {
    TextLayout layout;
    const Metrics* metrics = MetricsOf(pixelSize);
    if (!metrics) return layout;
    if (!atlas_) StartAtlas();
    const std::uint64_t generation = generation_;
    auto advance = [&](char32_t c) {
        const Glyph* g = GlyphOf(c, pixelSize);
        return g ? g->advance : 0.0f;
    };
    // Width of text[a, b), blanks included: a word fits only with the blank after it, as in
    // the font engine's own wrapping.
    auto width = [&](std::size_t a, std::size_t b) {
        float w = 0;
        for (std::size_t i = a; i < b; ++i)
            w += advance(text[i]);
        return w;
    };

    // Lines as [begin, end) ranges: at every '\n', and between words where one would overflow.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            lines.emplace_back(begin, i);
            begin = i + 1;
            continue;
        }
        if (wrapWidth <= 0 || i == begin || width(begin, i + 1) <= static_cast<float>(wrapWidth)) continue;
        std::size_t space = i;
        while (space > begin && text[space - 1] != U' ')
            --space;
        const std::size_t cut = space > begin ? space : i; // a word too long for a line breaks inside
        lines.emplace_back(begin, cut);
        begin = cut;
    }

    // Each line's glyphs from a pen starting at 0, and the line's extent: ink may reach left of
    // the pen (a "j") or right of the last advance (a "K"); the font engine counts both.
    struct Line {
        std::vector<TextGlyph> glyphs;
        float left = 0, right = 0;
    };
    std::vector<Line> laid(lines.size());
    const float texel = 1.0f / static_cast<float>(kAtlasSize);
    float widest = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        Line& line = laid[l];
        // A wrapped line keeps the blank it broke after, in its width too: that is how the font
        // engine centres it.
        const auto [a, b] = lines[l];
        float pen = 0;
        const float top = static_cast<float>(static_cast<int>(l) * metrics->lineSkip);
        for (std::size_t i = a; i < b; ++i) {
            const Glyph* g = GlyphOf(text[i], pixelSize);
            if (!g) continue;
            if (g->w > 0) {
                const Vector2 min{pen + static_cast<float>(g->offsetX), top + static_cast<float>(g->offsetY)};
                const Vector2 size{static_cast<float>(g->w), static_cast<float>(g->h)};
                line.glyphs.push_back(
                    {min,
                     min + size,
                     {static_cast<float>(g->x) * texel, 1 - static_cast<float>(g->y) * texel},
                     {static_cast<float>(g->x + g->w) * texel, 1 - static_cast<float>(g->y + g->h) * texel}});
                line.left = std::min(line.left, min.x);
                line.right = std::max(line.right, min.x + size.x);
            }
            pen += g->advance;
        }
        line.right = std::max(line.right, pen);
        widest = std::max(widest, line.right - line.left);
    }
    // Text broken to fit a width takes that width, as the font engine's own wrapping does.
    if (wrapWidth > 0 && lines.size() > 1) widest = std::max(widest, static_cast<float>(wrapWidth));
    layout.width = static_cast<int>(std::ceil(widest));
    layout.height = metrics->height + static_cast<int>(lines.size() - 1) * metrics->lineSkip;
    for (Line& line : laid) {
        const float room = widest - (line.right - line.left);
        const float shift = std::round(justify == TextJustify::Center  ? room * 0.5f
                                       : justify == TextJustify::Right ? room
                                                                       : 0.0f) -
                            line.left;
        for (TextGlyph& g : line.glyphs) {
            g.min.x += shift;
            g.max.x += shift;
            layout.glyphs.push_back(g);
        }
    }
    layout.generation = generation_ == generation ? generation_ : 0;
    if (layout.glyphs.empty()) layout.width = layout.height = 0;
    return layout;
}

} // namespace platform
