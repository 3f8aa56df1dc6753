#pragma once
// Texture2D: a texture made by code or content (brush shapes, sprites, generated art).

#include <memory>
#include <span>

#include "platform/render/Texture.h"

namespace platform {

class Texture2D final : public Texture {
public:
    /// See Create.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA8,
              std::string name = "Texture2D");
    /// A new texture with every texel zero.
    [[nodiscard]] static std::shared_ptr<Texture2D> Create(int width, int height,
                                                           TextureFormat format = TextureFormat::RGBA8,
                                                           std::string name = "Texture2D");
    /// Sets every texel from `colors` (width × height of them, rows bottom up); any other count
    /// is refused with an error line.
    bool SetPixels(std::span<const Color> colors);
};

} // namespace platform
