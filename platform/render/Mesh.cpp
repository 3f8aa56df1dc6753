/*
 * Holds the geometry and keeps every triangle index within the vertex list, so that code such as
 * RecalculateNormals can index without checks. SetTriangles tests new indices against the current
 * vertices, so vertices must be set first; SetVertices tests the kept indices against the new
 * vertices. Edits raise revision_, and those that change the number of sub-meshes, or whether one
 * is empty, also call DrawCountRevision::Bump.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/render/detail/DrawCountRevision.h"

namespace platform {

namespace {
// triangles() returns a reference, so a sub-mesh that does not exist needs a lasting empty list to
// refer to.
const std::vector<int> kNoTriangles;
} // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Mesh> Mesh::Create(std::string name) { return std::make_shared<Mesh>(std::move(name)); }

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    const int count = vertexCount();
    for (std::size_t s = 0; s < subMeshes_.size(); ++s) {
        auto& indices = subMeshes_[s];
        // Only the upper bound is tested, since SetTriangles has already refused negative indices.
        // One index too high drops the whole sub-mesh: with 4 new vertices, an index of 4 empties
        // it, while 3 is still fine.
        if (std::any_of(indices.begin(), indices.end(), [count](int i) { return i >= count; })) {
            Log::Error("mesh '" + name_ + "': sub-mesh " + std::to_string(s) + " points past the new " +
                       std::to_string(count) + " vertices; its triangles are dropped");
            indices.clear();
            detail::DrawCountRevision::Bump(); // a sub-mesh fell empty
        }
    }
    RecalculateBounds();
    ++revision_;
}

void Mesh::SetSubMeshCount(int count) {
    // There is never less than one sub-mesh, so 0 or a negative count gives 1.
    const auto wanted = static_cast<std::size_t>(std::max(count, 1));
    if (wanted != subMeshes_.size()) detail::DrawCountRevision::Bump();
    subMeshes_.resize(wanted);
    ++revision_;
}

const std::vector<int>& Mesh::triangles(int subMesh) const noexcept {
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNoTriangles;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("mesh '" + name_ + "': no sub-mesh " + std::to_string(subMesh) + " (it has " +
                   std::to_string(subMeshCount()) + ")");
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error("mesh '" + name_ + "': " + std::to_string(indices.size()) +
                   " triangle indices is not a multiple of 3");
        return false;
    }
    // All checks come before the first write, so a refused list leaves the old triangles and the
    // revision untouched.
    const int count = vertexCount();
    const auto bad =
        std::find_if(indices.begin(), indices.end(), [count](int i) { return i < 0 || i >= count; });
    if (bad != indices.end()) {
        Log::Error("mesh '" + name_ + "': triangle index " + std::to_string(*bad) + " is outside the " +
                   std::to_string(count) + " vertices");
        return false;
    }
    auto& kept = subMeshes_[static_cast<std::size_t>(subMesh)];
    // Must come before the move, which takes the contents of `indices`. Swapping one non-empty
    // list for another needs no bump.
    if (kept.empty() != indices.empty()) detail::DrawCountRevision::Bump();
    kept = std::move(indices);
    ++revision_;
    return true;
}

int Mesh::triangleCount() const noexcept {
    std::size_t n = 0;
    for (const auto& s : subMeshes_)
        n += s.size() / 3;
    return static_cast<int>(n);
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++revision_;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++revision_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++revision_;
}

void Mesh::RecalculateNormals() {
    // Sums face normals per vertex first and normalises once at the end, so a vertex used by
    // several triangles gets their blend.
    std::vector<Vector3> sums(vertices_.size(), Vector3{0, 0, 0});
    for (const auto& indices : subMeshes_) {
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            // Corners (0, 0, 0), (0, 0, 1), (1, 0, 0) give a face of (0, 1, 0); swapping the last
            // two would flip it to (0, -1, 0).
            const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
            // The cross product's length is twice the area: larger faces weigh more.
            const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    for (auto& n : sums) {
        const float length = glm::length(n);
        // Unused vertices, and those whose faces have no area or cancel out, have a sum near zero;
        // dividing by its length would give NaN or noise.
        n = length > 1e-12f ? n / length : Math::Up;
    }
    normals_ = std::move(sums);
    ++revision_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex and not from zero, so a mesh away from the origin does not get a
    // box stretched to include it.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // Compared before the reset below: a mesh that already has just one empty sub-mesh keeps its
    // draw count and needs no bump.
    if (subMeshes_.size() != 1 || !subMeshes_.front().empty()) detail::DrawCountRevision::Bump();
    subMeshes_.assign(1, {});
    bounds_ = {};
    ++revision_;
}

} // namespace platform
