#include "platform/render/gl/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "platform/core/Log.h"

namespace platform {

TextRasterizer::TextRasterizer(std::filesystem::path font) : path_(std::move(font)) {}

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

} // namespace platform
