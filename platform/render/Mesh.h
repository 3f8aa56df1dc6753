#pragma once
// Mesh: triangles over a list of vertices, with optional normals, texture coordinates and
// vertex colours, split into sub-meshes that a renderer draws with one material each.
//
// Winding: a triangle's front is the side from which its corners run clockwise; its normal is
// cross(b - a, c - a). Arrays other than the vertices count only when they have one entry per
// vertex; a back end treats a shorter or longer one as absent. Every index is always below the
// vertex count: setters refuse lists that break that, with an error line naming the mesh.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace platform {

class Mesh {
public:
    /// An empty mesh; Create gives a shared one.
    explicit Mesh(std::string name = "Mesh");
    /// A new empty mesh, shared by whoever holds it.
    [[nodiscard]] static std::shared_ptr<Mesh> Create(std::string name = "Mesh");

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] const std::vector<Vector3>& vertices() const noexcept { return vertices_; }
    [[nodiscard]] int vertexCount() const noexcept { return static_cast<int>(vertices_.size()); }
    /// Replaces the vertices (local space) and recalculates the bounds. Triangles that would
    /// point past the new list are dropped, with an error line.
    void SetVertices(std::vector<Vector3> vertices);

    [[nodiscard]] int subMeshCount() const noexcept { return static_cast<int>(subMeshes_.size()); }
    /// Sets the number of sub-meshes (at least 1); new ones are empty, dropped ones are lost.
    void SetSubMeshCount(int count);
    /// Indices of sub-mesh `subMesh`, three per triangle; empty for a sub-mesh that does not exist.
    [[nodiscard]] const std::vector<int>& triangles(int subMesh = 0) const noexcept;
    /// Sets the triangles of `subMesh` (three indices each, all below the vertex count). A
    /// list that breaks this, or a sub-mesh that does not exist, is refused with an error line.
    bool SetTriangles(std::vector<int> indices, int subMesh = 0);
    /// Triangles over all sub-meshes.
    [[nodiscard]] int triangleCount() const noexcept;

    [[nodiscard]] const std::vector<Vector3>& normals() const noexcept { return normals_; }
    /// Replace the per-vertex arrays (see the note on lengths above).
    void SetNormals(std::vector<Vector3> normals);
    [[nodiscard]] const std::vector<Vector2>& uv() const noexcept { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    [[nodiscard]] const std::vector<Color>& colors() const noexcept { return colors_; }
    void SetColors(std::vector<Color> colors);
    /// True when the array has exactly one entry per vertex (and the mesh has vertices).
    [[nodiscard]] bool hasNormals() const noexcept { return Matches(normals_.size()); }
    [[nodiscard]] bool hasUV() const noexcept { return Matches(uv_.size()); }
    [[nodiscard]] bool hasColors() const noexcept { return Matches(colors_.size()); }

    /// Normals from the triangles: each vertex gets the normalised sum of the face normals of
    /// the triangles that use it, weighted by their area. Vertices shared between faces come
    /// out smooth; give each face its own vertices for flat shading. Unused vertices get (0, 1, 0).
    void RecalculateNormals();
    /// Recalculates the local bounds from the vertices.
    void RecalculateBounds();
    /// Local-space box around the vertices.
    [[nodiscard]] const Bounds& bounds() const noexcept { return bounds_; }

    /// Empties every array (one empty sub-mesh remains).
    void Clear();
    /// Grows on every change, so a back end re-uploads only what changed.
    [[nodiscard]] std::uint64_t revision() const noexcept { return revision_; }

private:
    [[nodiscard]] bool Matches(std::size_t n) const noexcept {
        return !vertices_.empty() && n == vertices_.size();
    }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
    std::uint64_t revision_ = 0;
};

} // namespace platform
