/*
 * Finds the mesh to draw through the object's filter and caches how many draw calls it takes.
 * Bounds and count both reach the mesh through meshPointer, which looks the filter up again once
 * the kept reference is gone. The texels, so to speak, are recounted only after the global
 * revision moves, and then only if the mesh, its revision or the material slots differ.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/detail/DrawCountRevision.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Material> material) : Renderer(RendererKind::Mesh) {
    SetSharedMaterial(std::move(material));
}

const std::shared_ptr<Mesh>& MeshRenderer::meshPointer() const {
    static const std::shared_ptr<Mesh> none;
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    const MeshFilter* filter = filter_.get();
    return filter ? filter->mesh() : none;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (!m) return {transform().position(), {0, 0, 0}};
    return m->bounds().Transformed(transform().localToWorldMatrix());
}

int MeshRenderer::drawCallCount() const {
    const std::uint64_t revision = detail::DrawCountRevision::current();
    if (countedAt_ == revision) return drawCalls_;
    countedAt_ = revision;
    const std::shared_ptr<Mesh>& m = meshPointer();
    if (!m) {
        countedMesh_.reset();
        return drawCalls_ = 0;
    }
    // Neither pointer ordering before the other means both share one owner, so no lock() is
    // needed.
    const bool sameMesh = !countedMesh_.owner_before(m) && !m.owner_before(countedMesh_);
    if (sameMesh && countedMeshRevision_ == m->revision() && countedMaterials_ == materialsRevision())
        return drawCalls_;
    // Three materials on two sub-meshes give two slots; if one of those is empty, the count is 1.
    const int slots = std::min(materialCount(), m->subMeshCount());
    int calls = 0;
    for (int i = 0; i < slots; ++i) {
        if (sharedMaterials()[static_cast<std::size_t>(i)] && !m->triangles(i).empty()) ++calls;
    }
    countedMesh_ = m;
    countedMeshRevision_ = m->revision();
    countedMaterials_ = materialsRevision();
    drawCalls_ = calls;
    return calls;
}

} // namespace platform
