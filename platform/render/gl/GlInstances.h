#pragma once
// GlInstances: many copies of one mesh in one material, drawn in one call — the bales lined up
// on the beds, a stack of money bundles. Each copy's model matrix and normal matrix go into a
// buffer refilled per draw and reach the surface program as per-instance attributes; the
// program reads them instead of its model uniforms while `uInstanced` is set. A software
// rasteriser pays per draw call about what it pays for a few hundred small triangles, so a
// lawn of bales that cost a draw per part costs one per kind of part instead.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/GlMeshCache.h"

namespace platform {

class GlInstances {
public:
    GlInstances() = default;
    ~GlInstances();
    GlInstances(const GlInstances&) = delete;
    GlInstances& operator=(const GlInstances&) = delete;

    /// Draws `range` of `mesh` once per matrix of `models` with the surface program current and
    /// its per-draw values set (uInstanced on).
    void Draw(const GlMesh& mesh, GlMesh::Range range, const std::vector<Matrix4>& models);

private:
    unsigned buffer_ = 0;
    std::vector<float> data_;
};

} // namespace platform
