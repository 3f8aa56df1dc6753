#pragma once
// GlTextureCache: the GL copies of the model's textures. The CPU texture stays the one truth
// (painting, kernels and read-backs work on it); a copy is uploaded the first time a texture
// is drawn and again whenever its revision moved — a lawn's cut mask while it is painted.
// Copies of textures that are gone are dropped at Sweep.

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

class Texture;

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// The GL texture showing `texture` as it is now; the 1×1 `fallback` for none.
    [[nodiscard]] unsigned Get(const std::shared_ptr<const Texture>& texture, unsigned fallback);
    /// 1×1 textures: opaque white (no texture: the colour alone), black (a mask with nothing painted).
    [[nodiscard]] unsigned white() const noexcept { return white_; }
    [[nodiscard]] unsigned black() const noexcept { return black_; }
    /// A soft round dot, what particles show when their material has no texture.
    [[nodiscard]] unsigned dot() const noexcept { return dot_; }
    /// Drops the copies of textures that no longer exist.
    void Sweep();
    /// Texel uploads since the cache was made (tests and figures).
    [[nodiscard]] int uploads() const noexcept { return uploads_; }

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned id = 0;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
        int filter = -1;
        int wrap = -1;
    };
    void Upload(const Texture& texture, Entry& entry);

    std::unordered_map<const Texture*, Entry> entries_;
    unsigned white_ = 0;
    unsigned black_ = 0;
    unsigned dot_ = 0;
    int uploads_ = 0;
};

} // namespace platform
