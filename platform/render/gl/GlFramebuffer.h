#pragma once
// GlFramebuffer: an off-screen colour + depth target. A frame that must stay readable after it
// was shown (screenshots) is drawn into one and then copied to the window, whatever the window
// system does with its own buffers; a 3D pass drawn smaller than the window, and cameras with a
// target texture, draw into one of their own.

#include <cstdint>
#include <vector>

namespace platform {

class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    /// Makes it `width` × `height` (at least 1 × 1); the contents are lost when the size changes.
    void Resize(int width, int height);
    /// Draws into it from now on, over its whole area.
    void Bind() const;
    /// Copies it to the window's drawable area of the same size.
    void BlitToScreen() const;
    /// Stretches its colour over the whole of `target`, filtered linearly.
    void StretchInto(const GlFramebuffer& target) const;
    /// Stretches its colour over the window's drawable area of `width` × `height`, filtered
    /// linearly.
    void StretchToScreen(int width, int height) const;
    /// Draws into the window's own buffer from now on, over `width` × `height`.
    static void BindScreen(int width, int height);
    /// Its pixels, `channels` (3 or 4) bytes each, rows bottom up.
    [[nodiscard]] std::vector<std::uint8_t> Read(int channels) const;

    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    [[nodiscard]] bool ready() const noexcept { return fbo_ != 0; }

private:
    void Release();

    unsigned fbo_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace platform
