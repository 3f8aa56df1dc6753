#pragma once
// GlStream: geometry built on the CPU every frame — sprites, lines, particles, the UI — sent
// to GL just before it is drawn.

#include <span>

#include "platform/render/gl/GlVertex.h"

namespace platform {

class GlStream {
public:
    GlStream();
    ~GlStream();
    GlStream(const GlStream&) = delete;
    GlStream& operator=(const GlStream&) = delete;

    /// Uploads `vertices` (three per triangle) and draws them with the program in use.
    void DrawTriangles(std::span<const GlVertex> vertices);

private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace platform
