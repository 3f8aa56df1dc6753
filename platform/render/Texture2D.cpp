#include "platform/render/Texture2D.h"

#include "platform/core/Log.h"

namespace platform {

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string name)
    : Texture(std::move(name), width, height, format) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, std::string name) {
    return std::make_shared<Texture2D>(width, height, format, std::move(name));
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != texelCount()) {
        Log::Error("texture '" + name() + "': " + std::to_string(colors.size()) + " colours given, " +
                   std::to_string(texelCount()) + " expected; texels unchanged");
        return false;
    }
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x)
            SetPixel(x, y, colors[static_cast<std::size_t>(y) * width() + x]);
    }
    return true;
}

} // namespace platform
