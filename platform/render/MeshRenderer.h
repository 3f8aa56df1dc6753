#pragma once
// MeshRenderer: draws the mesh of the object's MeshFilter, sub-mesh i with material slot i.
// Slots past the last sub-mesh and empty slots draw nothing.

#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/render/MeshFilter.h"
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
    [[nodiscard]] const Mesh* mesh() const { return meshPointer().get(); }
    /// The same, shared; empty when there is none. The filter is looked up once and kept
    /// while it lives (a renderer is drawn every frame).
    [[nodiscard]] const std::shared_ptr<Mesh>& meshPointer() const;
    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] int drawCallCount() const final;

private:
    mutable Ref<MeshFilter> filter_;
    // The count is asked for every frame and changes seldom: it is kept while nothing it
    // depends on moved the draw-count revision, so the frame reads no filter and no mesh. When
    // something did (somewhere), the mesh, its revision and the slots tell whether this count is
    // the one that changed. The mesh is held weakly, so a later mesh at the same address is
    // never taken for the counted one.
    mutable std::uint64_t countedAt_ = 0;
    mutable std::weak_ptr<const Mesh> countedMesh_;
    mutable std::uint64_t countedMeshRevision_ = 0;
    mutable std::uint32_t countedMaterials_ = 0;
    mutable int drawCalls_ = 0;
};

} // namespace platform
