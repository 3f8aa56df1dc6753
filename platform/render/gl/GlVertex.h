#pragma once
// GlVertex: the one vertex layout of the surface program — meshes as uploaded, and the
// geometry built on the CPU each frame (sprites, lines, particles, the UI).

#include "platform/core/Math.h"

namespace platform {

struct GlVertex {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0, 0};
    Color color = Color::White();
};

/// Points attributes 0..3 of the bound vertex array at GlVertex records in the bound buffer.
void DescribeGlVertex();

} // namespace platform
