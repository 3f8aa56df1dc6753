#pragma once
// GlUiProgram: the program the UI is drawn with — screen canvases over the frame, world
// canvases inside the views. A UI vertex needs no lighting, normals, masks or instancing:
// every fragment is its vertex colour times one texel. On a software rasteriser each
// fragment's cost is the shader's length, and the UI covers a good share of the screen every
// frame, so it does not share the scene's surface program.

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/gl/GlProgram.h"

namespace platform {

class GlUiProgram {
public:
    /// Builds the program in the current context; null (after the compiler's error lines) when
    /// it does not build.
    [[nodiscard]] static std::unique_ptr<GlUiProgram> Build(GlslDialect dialect);

    /// Makes the program current for geometry in the space `viewProj` takes to clip space.
    void Use(const Matrix4& viewProj) const;
    /// Samples `texture` (a GL texture name) from now on.
    void BindTexture(unsigned texture) const;

private:
    explicit GlUiProgram(std::unique_ptr<GlProgram> program);

    std::unique_ptr<GlProgram> program_;
    int viewProj_ = -1;
};

} // namespace platform
