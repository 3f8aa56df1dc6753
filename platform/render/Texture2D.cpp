/*
 * Converts float colours to the texture's byte layout in a temporary buffer, then hands the whole
 * buffer to the base class in one write that brings its bookkeeping up to date.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string name)
    : Texture(std::move(name), width, height, format) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, std::string name) {
    return std::make_shared<Texture2D>(width, height, format, std::move(name));
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
    // Checked before anything is written: a 4 × 2 texture takes exactly 8 colours.
    if (colors.size() != texelCount()) {
        Log::Error("texture '" + name() + "': " + std::to_string(colors.size()) + " colours given, " +
                   std::to_string(texelCount()) + " expected; texels unchanged");
        return false;
    }
    // Art is painted whole at load: bytes first, then the sums and blocks once for all texels.
    const auto channels = static_cast<std::size_t>(channelCount());
    std::vector<std::uint8_t> bytes(colors.size() * channels);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Color& c = colors[i];
        const std::uint8_t texel[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        // Only the first `channels` bytes are kept, so R8 stores red alone; in RGBA8, colour 5
        // starts at byte 20.
        std::copy_n(texel, channels, bytes.begin() + static_cast<std::ptrdiff_t>(i * channels));
    }
    return SetTexels(bytes);
}

} // namespace platform
