#pragma once
// MeshRenderer: draws the mesh of the object's MeshFilter, sub-mesh i with material slot i.
// Slots past the last sub-mesh and empty slots draw nothing.

#include <memory>

#include "platform/render/Renderer.h"

namespace platform {

class Mesh;
class MeshFilter;

class MeshRenderer : public Renderer {
public:
    /// A renderer with no material.
    MeshRenderer() : Renderer(RendererKind::Mesh) {}
    /// Starts with `material` in slot 0 (shared).
    explicit MeshRenderer(std::shared_ptr<Material> material);

    /// The mesh of this object's MeshFilter, or null.
    [[nodiscard]] const Mesh* mesh() const;
    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] int drawCallCount() const override;
};

} // namespace platform
