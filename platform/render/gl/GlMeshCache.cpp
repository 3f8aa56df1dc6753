/*
 * Copies meshes into GL buffers on demand and frees them again. Get finds the entry by mesh
 * address, discards a stale copy and uploads a new one, interleaving the vertex arrays and joining
 * the sub-meshes' indices into one buffer. Sweep and the destructor delete the GL objects, so both
 * need the context current, as Get does.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <cstddef>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlVertex.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

// Works on whatever vertex array and GL_ARRAY_BUFFER are bound, so bind both first; the vertex
// array records the layout and the buffer.
void DescribeGlVertex() {
    const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, position)));
    glEnableVertexAttribArray(kAttrNormal);
    glVertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, normal)));
    glEnableVertexAttribArray(kAttrUV);
    glVertexAttribPointer(kAttrUV, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, uv)));
    glEnableVertexAttribArray(kAttrColor);
    glVertexAttribPointer(kAttrColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, color)));
}

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : entries_)
        Release(entry.gl);
}

const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = entries_[mesh.get()];
    // An expired source means another mesh now sits at the old address. The stale copy is released
    // first because Upload makes new names and would leak the old ones.
    if (entry.gl.vao && (entry.source.expired() || entry.revision != mesh->revision())) {
        Release(entry.gl);
    }
    if (!entry.gl.vao) {
        entry.source = mesh;
        entry.revision = mesh->revision();
        Upload(*mesh, entry.gl);
    }
    return entry.gl;
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gl) {
    // Arrays that do not have one entry per vertex count as absent (see Mesh.h).
    std::vector<GlVertex> vertices(mesh.vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.vertices()[i];
        // A missing array leaves the GlVertex defaults in place.
        if (mesh.hasNormals()) vertices[i].normal = mesh.normals()[i];
        if (mesh.hasUV()) vertices[i].uv = mesh.uv()[i];
        if (mesh.hasColors()) vertices[i].color = mesh.colors()[i];
    }
    std::vector<unsigned> indices;
    gl.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& triangles = mesh.triangles(s);
        // Two sub-meshes of 6 and 3 indices become the ranges 0, 6 and 6, 3. The indices need no
        // offset, as all sub-meshes share one set of vertices.
        gl.subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    glGenVertexArrays(1, &gl.vao);
    glBindVertexArray(gl.vao);
    glGenBuffers(1, &gl.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    DescribeGlVertex();
    glGenBuffers(1, &gl.ibo);
    // The vertex array records this binding too, so it must be made while vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void GlMeshCache::Release(GlMesh& gl) {
    glDeleteVertexArrays(1, &gl.vao);
    glDeleteBuffers(1, &gl.vbo);
    glDeleteBuffers(1, &gl.ibo);
    gl = {};
}

void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Release(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
