#pragma once
// GlScenePass: one camera's view of the scene, drawn with the device's programs.
//
// Order: the opaque queue (by sortingOrder, then near to far; copies of one mesh in one
// material drawn together in one instanced draw where the nearest of them comes, GlInstances),
// then the blade fields (GlBladeQueue, nearest first), the transparent queue after them (by
// sortingOrder, then far to near), blended and without depth writes. On a software rasteriser
// the opaque queue and then each blade draw are handed to its threads as soon as they are
// asked for (see Draw). Renderers
// whose bounds lie wholly outside the view are skipped.
// How the model's renderers are drawn:
//   meshes      sub-mesh i with material i; front faces only (clockwise, see Mesh.h)
//   blade field a material whose shader drawsBlades(): the mesh as the ground — dark under
//               standing blades, a lighter tone where the cover mask is painted — and a
//               blade field over it
//   terrain     its ground rectangle in its material, and per detail layer a blade field that
//               stands where the layer's density is above 0
//   sprites, lines, particles   rebuilt per frame on the CPU, one draw each

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/GlBladeQueue.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlInstances.h"
#include "platform/render/gl/GlVertex.h"

namespace platform {

class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class Terrain;
class TerrainData;
class Texture2D;
struct RenderView;

class GlScenePass {
public:
    explicit GlScenePass(GlDevice& device);
    ~GlScenePass();
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;

    /// Draws `view` into the framebuffer bound now, over its viewport. With `clearColor` the
    /// view starts from its camera's background; without, it draws over what is there
    /// (depth is cleared either way).
    void Draw(const RenderView& view, bool clearColor);
    /// Drops what was kept for terrains that are gone; once a frame.
    void Sweep();

private:
    struct Item {
        const Renderer* renderer;
        const Material* material;
        int subMesh;
        int order;
        float distance;
    };
    struct ViewState {
        Matrix4 viewProj{1.0f};
        Vector3 eye{0, 0, 0};
        Vector3 right{1, 0, 0};
        Vector3 up{0, 1, 0};
        GlLighting lighting;
    };

    void Collect(const RenderView& view);
    void DrawOpaque();
    void DrawInstanced(const std::vector<std::size_t>& group);
    void DrawItem(const Item& item);
    void DrawMesh(const Item& item);
    void DrawBladeGround(const Item& item, const std::shared_ptr<Mesh>& mesh, const Matrix4& model);
    void QueueBlades(const MeshRenderer& renderer, const Material& material, float height);
    void QueueTerrainBlades(const Terrain& terrain);
    void DrawTerrain(const Terrain& terrain);
    void DrawStreamed(const Item& item);
    void UseSurface();
    [[nodiscard]] bool Visible(const Renderer& renderer, float grow) const;
    [[nodiscard]] const std::shared_ptr<Texture2D>& TerrainMask(const std::shared_ptr<TerrainData>& data,
                                                                int layer);

    GlDevice& device_;
    GlBladeQueue blades_;
    ViewState state_;
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<GlVertex> scratch_;
    // The opaque queue's copies of one mesh drawn alike — materials of the same shader, colour
    // and main texture, as content gives each part a material of its own — at one sorting order
    // and on the same side of a mirror.
    struct GroupKey {
        const Mesh* mesh;
        const void* shader;
        const void* texture;
        Color color;
        int subMesh;
        int order;
        bool mirrored;
        bool operator==(const GroupKey&) const = default;
    };
    struct GroupHash {
        std::size_t operator()(const GroupKey& k) const noexcept;
    };
    std::unordered_map<GroupKey, std::size_t, GroupHash> groups_;
    std::vector<std::vector<std::size_t>> members_;
    std::vector<int> group_;
    std::vector<Matrix4> models_;
    std::vector<Matrix4> instanceModels_;
    GlInstances instances_;
    std::shared_ptr<Mesh> unitQuad_;
    bool surfaceInUse_ = false;

    // A terrain's detail layers as masks the blade program reads: red 1 where no tuft stands.
    struct TerrainMasks {
        std::weak_ptr<const TerrainData> source;
        std::uint64_t revision = ~std::uint64_t{0};
        std::vector<std::shared_ptr<Texture2D>> layers;
    };
    std::unordered_map<const TerrainData*, TerrainMasks> terrainMasks_;
};

} // namespace platform
