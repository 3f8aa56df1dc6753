#pragma once
// DrawCountRevision: one counter over everything a mesh renderer's draw-call count depends on
// outside the renderer — whether it has a filter, the filter's mesh, which of the mesh's
// sub-meshes hold triangles, its own material slots. Each of those moves the counter when it
// changes in a way that can change a count, so a renderer counted every frame reads one number
// to know that its kept count still holds, instead of visiting its filter and mesh.
//
// Changes that leave every count as it was (new vertices, normals, colours, a sub-mesh that
// gets other triangles but stays non-empty) leave the counter alone: a mesh that moves its
// vertices every frame does not undo every renderer's count.

#include <cstdint>

namespace platform::detail {

class DrawCountRevision {
public:
    [[nodiscard]] static std::uint64_t current() noexcept { return value_; }
    static void Bump() noexcept { ++value_; }

private:
    // Starts above the 0 that a renderer which was never counted holds.
    static inline std::uint64_t value_ = 1;
};

} // namespace platform::detail
