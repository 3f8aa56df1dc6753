#pragma once
// MeshFilter: which mesh the object's MeshRenderer draws.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshFilter : public Component {
public:
    /// A filter with no mesh, or with `mesh`.
    MeshFilter();
    explicit MeshFilter(std::shared_ptr<Mesh> mesh);
    ~MeshFilter() override;

    /// The mesh drawn (null: none); shared with whoever else holds it.
    [[nodiscard]] const std::shared_ptr<Mesh>& mesh() const noexcept { return mesh_; }
    /// Draws `mesh` from now on (null: nothing).
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace platform
