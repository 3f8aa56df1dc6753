#pragma once
// StaticBatch: meshes that never move, merged into one mesh per look so they cost one draw.
//
// Combine(root) gathers the mesh renderers under `root` that are active and enabled, draw one
// sub-mesh, and whose material is opaque and not a blade field; those whose materials look the
// same (same shader, colours, values and textures, see Material::SameLook) and whose objects
// share a layer become one batch of two or more: a child "Combined Mesh (<material>)" of
// `root` whose mesh holds every member's triangles in `root`'s space and whose renderer draws
// them with the first member's material. Members stay as they were (colliders, searches,
// bounds) but are no longer drawn on their own.
//
// Before each frame a back end draws (not in headless runs, which draw nothing) every batch
// checks its members: one that moved relative to
// `root`, was deactivated, disabled or destroyed, or was given another mesh or material
// leaves its batch for good — the batch is rebuilt without it and the member, where it still
// lives, draws itself again. Moving `root` itself moves its batches with it. Objects created
// after Combine are not batched.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Material;
class Mesh;
class MeshRenderer;
class SceneObject;

class StaticBatch : public Component {
public:
    StaticBatch() = default;
    ~StaticBatch() override;
    StaticBatch(const StaticBatch&) = delete;
    StaticBatch& operator=(const StaticBatch&) = delete;

    /// Merges what can be merged under `root` (also while its scene is being built); returns
    /// the number of batches made.
    static int Combine(SceneObject& root);
    /// Runs every batch's check (the render module calls it before it gathers a frame).
    static void RefreshAll();

    /// Members still drawn by this batch.
    [[nodiscard]] int memberCount() const noexcept { return static_cast<int>(members_.size()); }

    void OnDestroy() override;

private:
    struct Member {
        Ref<MeshRenderer> renderer;
        const Mesh* mesh = nullptr;
        std::uint64_t meshRevision = 0;
        const Material* material = nullptr;
        std::uint64_t changeCount = 0;
        Matrix4 inRoot{1.0f};
    };
    /// Checks the members; rebuilds the mesh when one left.
    void Refresh();
    void Rebuild();
    [[nodiscard]] bool StillFits(Member& member) const;

    std::vector<Member> members_;
};

} // namespace platform
