#pragma once
// Renderer: the base of every component that draws — meshes, sprites, lines, particles,
// terrain — and the materials it draws with.
//
// Shared and own materials: `sharedMaterials()` are the materials as assigned, possibly
// shared with other renderers. The first call to `material()` or `materials()` replaces each
// shared material by a clone that belongs to this renderer alone (named "<name> (Instance)"),
// so changing it changes this renderer only; later calls return the same instances. Assigning
// materials again makes the new ones shared until they are asked for as instances.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"

namespace platform {

class Material;

enum class RendererKind { Mesh, Sprite, Line, Particles, Terrain };

class Renderer : public Component {
public:
    /// Which kind of drawing this is; back ends switch on it instead of casting around.
    [[nodiscard]] RendererKind kind() const noexcept { return kind_; }

    /// Material slot 0 as assigned (null when there is none).
    [[nodiscard]] std::shared_ptr<Material> sharedMaterial() const;
    /// Puts `material` in slot 0, shared (not an instance of this renderer).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& sharedMaterials() const noexcept {
        return materials_;
    }
    /// Replaces every slot; all shared until asked for as instances.
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// Number of material slots.
    [[nodiscard]] int materialCount() const noexcept { return static_cast<int>(materials_.size()); }

    /// This renderer's own instance of material slot 0 (null when the slot is empty).
    [[nodiscard]] std::shared_ptr<Material> material();
    /// This renderer's own instances of every slot; valid until materials are assigned again.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& materials();

    /// Drawn in this order among renderers of the same queue (lower first).
    int sortingOrder = 0;

    /// World-space box around what is drawn.
    [[nodiscard]] virtual Bounds bounds() const = 0;
    /// Draw calls this renderer costs in a frame as it is now (0 when nothing would show).
    [[nodiscard]] virtual int drawCallCount() const = 0;

    /// True while a StaticBatch draws it as part of a merged mesh (it is then not drawn itself).
    [[nodiscard]] bool isBatched() const noexcept { return batched_; }

    /// Joins (OnEnable) or leaves (OnDisable) what is drawn; final so the list cannot be skipped.
    void OnEnable() final;
    void OnDisable() final;

protected:
    explicit Renderer(RendererKind kind) : kind_(kind) {}
    /// Changes whenever material slots are assigned (cloning them into instances does not count:
    /// an instance fills the same slots); a renderer keeps what it derives from its slots by it.
    [[nodiscard]] std::uint32_t materialsRevision() const noexcept { return materialsRevision_; }

private:
    friend class StaticBatch;
    void SetBatched(bool batched);
    RendererKind kind_;
    bool batched_ = false;
    bool drawn_ = false; // between OnEnable and OnDisable
    std::uint32_t materialsRevision_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
};

} // namespace platform
