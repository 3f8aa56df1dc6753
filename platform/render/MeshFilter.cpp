#include "platform/render/MeshFilter.h"

#include "platform/render/detail/DrawCountRevision.h"

namespace platform {

// A renderer on the same object finds a filter that comes or goes only by looking again.
MeshFilter::MeshFilter() { detail::DrawCountRevision::Bump(); }

MeshFilter::MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {
    detail::DrawCountRevision::Bump();
}

MeshFilter::~MeshFilter() { detail::DrawCountRevision::Bump(); }

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    detail::DrawCountRevision::Bump();
}

} // namespace platform
