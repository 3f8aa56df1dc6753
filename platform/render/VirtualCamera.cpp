/*
 * Keeps one shared list of enabled cameras, in order of enabling, and works out a view on request
 * from the targets' current positions.
 */
#include "platform/render/VirtualCamera.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace platform {

namespace {
std::vector<VirtualCamera*>& EnabledList() {
    static std::vector<VirtualCamera*> list;
    return list;
}
std::uint64_t nextOrder = 0;
} // namespace

VirtualCamera::VirtualCamera(const Definition& definition)
    : follow(definition.follow), followOffset(definition.followOffset), lookAt(definition.lookAt),
      fieldOfView(definition.fieldOfView), priority(definition.priority) {}

// The list holds plain pointers, so a camera must leave it before its memory goes.
VirtualCamera::~VirtualCamera() { Unlist(); }

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() noexcept { return EnabledList(); }

void VirtualCamera::OnEnable() {
    // A repeated enable moves the camera to the end instead of listing it twice.
    Unlist();
    enabledOrder_ = ++nextOrder;
    EnabledList().push_back(this);
}

void VirtualCamera::OnDisable() { Unlist(); }

void VirtualCamera::Unlist() noexcept { std::erase(EnabledList(), this); }

VirtualCamera::View VirtualCamera::ComputeView() const {
    View view;
    const Transform& own = transform();
    const Transform* followed = follow.get();
    view.position = followed ? followed->position() + followOffset : own.position();
    view.rotation = own.rotation();
    if (const Transform* target = lookAt.get()) {
        const Vector3 along = target->position() - view.position;
        // Squared length: within 0.00001 units of the target there is no usable direction, so the
        // object's own rotation stays.
        if (glm::dot(along, along) > 1e-10f) view.rotation = Math::LookRotation(along);
    }
    view.fieldOfView = fieldOfView;
    return view;
}

} // namespace platform
