/*
 * Manages a renderer's material slots and its place in the registry of what is drawn. instanced_
 * runs parallel to materials_ and marks the slots that hold this renderer's own clone; assigning a
 * slot clears its mark and bumps both revisions. Registration follows drawn_ and batched_
 * together, so enabling and batching may happen in either order.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Material.h"
#include "platform/render/detail/DrawCountRevision.h"
#include "platform/render/detail/RenderRegistry.h"

namespace platform {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    ++materialsRevision_;
    detail::DrawCountRevision::Bump();
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
        return;
    }
    // Other slots keep their materials and their clones.
    materials_.front() = std::move(material);
    instanced_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    ++materialsRevision_;
    detail::DrawCountRevision::Bump();
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        // A null slot stays unmarked, as there is nothing to clone.
        if (instanced_[i] || !materials_[i]) continue;
        materials_[i] = materials_[i]->Clone();
        instanced_[i] = true;
    }
    return materials_;
}

void Renderer::OnEnable() {
    drawn_ = true;
    // A batch draws its members: they stay out of the list while they belong to it.
    if (!batched_) detail::RenderRegistry::Add(*this);
}

void Renderer::SetBatched(bool batched) {
    batched_ = batched;
    if (batched) {
        detail::RenderRegistry::Remove(*this);
    } else if (drawn_) {
        // A disabled renderer leaving its batch is not listed here; OnEnable adds it later.
        detail::RenderRegistry::Add(*this);
    }
}
void Renderer::OnDisable() {
    // batched_ is left alone, so a member enabled again still stays out of the list.
    drawn_ = false;
    detail::RenderRegistry::Remove(*this);
}

} // namespace platform
