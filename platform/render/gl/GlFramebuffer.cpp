/*
 * Owns an off-screen frame of one colour and one depth renderbuffer, and copies its colour to the
 * screen, to another frame or into memory. Resize creates the GL objects and must run before the
 * frame is bound, copied or read. The blits end with framebuffer 0 bound, so drawing on into an
 * off-screen frame needs another Bind.
 */
#include "platform/render/gl/GlFramebuffer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

GlFramebuffer::~GlFramebuffer() { Release(); }

void GlFramebuffer::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release do nothing and tell Resize that there is no frame.
    fbo_ = color_ = depth_ = 0;
}

void GlFramebuffer::Resize(int width, int height) {
    // GL cannot complete a frame without area, so a 0x0 window gets 1x1. Clamping before the
    // comparison keeps repeated 0x0 calls from rebuilding it.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Returning here leaves the framebuffer binding alone, whereas a rebuild ends with the new
    // frame bound.
    if (fbo_ && width == width_ && height == height_) return;
    Release();
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // A failure is only logged: the frame and its size are kept, so the same size is not tried
    // again.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("off-screen frame of " + std::to_string(width) + "x" + std::to_string(height) +
                   " is incomplete (status " + std::to_string(status) + ")");
    }
}

void GlFramebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The viewport is not part of a framebuffer's state, so it has to be set with each bind.
    glViewport(0, 0, width_, height_);
}

void GlFramebuffer::BlitToScreen() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal rectangles copy pixel for pixel. Depth stays behind.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFramebuffer::StretchInto(const GlFramebuffer& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.fbo_);
    // Linear filtering smooths the change of size; GL allows it for colour but not for depth.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, target.width_, target.height_, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFramebuffer::StretchToScreen(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The width and height are the screen's, in pixels: a 640x360 frame on 1280x720 is doubled
    // each way.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFramebuffer::BindScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

// Rows come bottom row first, as GL stores them. `channels` must be from 1 to 4.
std::vector<std::uint8_t> GlFramebuffer::Read(int channels) const {
    // RGBA is the one read-back format every GL and GL ES driver must take.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    // Rows must be packed without padding to fit the vector: an alignment of 8 would pad rows of
    // odd width and write past its end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (channels == 4) return rgba;
    // Keeps the first `channels` bytes of each pixel: two pixels take 8 bytes as RGBA and 6 with
    // three channels.
    std::vector<std::uint8_t> out(rgba.size() / 4 * static_cast<std::size_t>(channels));
    for (std::size_t i = 0, o = 0; i < rgba.size(); i += 4) {
        for (int c = 0; c < channels; ++c)
            out[o++] = rgba[i + static_cast<std::size_t>(c)];
    }
    return out;
}

} // namespace platform
