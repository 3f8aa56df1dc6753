#pragma once
// GlMeshCache: the GL copies of the model's meshes (vertex array, vertex and index buffers),
// uploaded when a mesh is first drawn and again when its revision moved; dropped at Sweep
// once the mesh is gone.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Mesh;

struct GlMesh {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;
    /// Per sub-mesh: first index and index count in the index buffer.
    struct Range {
        int first = 0;
        int count = 0;
    };
    std::vector<Range> subMeshes;
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The uploaded copy of `mesh` as it is now; valid until the next Get or Sweep.
    [[nodiscard]] const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    /// Drops the copies of meshes that no longer exist.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        std::uint64_t revision = 0;
        GlMesh gl;
    };
    static void Upload(const Mesh& mesh, GlMesh& gl);
    static void Release(GlMesh& gl);

    std::unordered_map<const Mesh*, Entry> entries_;
};

} // namespace platform
