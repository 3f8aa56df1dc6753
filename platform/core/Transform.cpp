/*
 * Stores placement relative to the parent and derives world values by recursing up the chain on
 * each read, so moving a parent needs no update of its descendants. World setters convert into the
 * parent's space and pass the result to the local setters, which also stamp the change. SetParent
 * swaps the link between reading the old world values and writing them back through the new
 * parent. Sibling order lives in the parent's child list, while roots are ordered by the scene.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ScenePath.h"

namespace platform {

const std::shared_ptr<Liveness>& Transform::liveness() const noexcept { return owner_.liveness(); }

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

// The conversion inverts the parent's matrix, so it needs nonzero scales on every axis up the
// chain.
void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetLocalPosition(const Vector3& local) noexcept {
    localPosition_ = local;
    Touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the local one is the parent's inverse times world,
    // in that order.
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world);
}

void Transform::SetLocalRotation(const Quaternion& local) noexcept {
    // Normalizing on every write keeps rounding errors from building up over repeated turns.
    localRotation_ = glm::normalize(local);
    Touch();
}

Vector3 Transform::eulerAngles() const { return Math::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }
Vector3 Transform::localEulerAngles() const { return Math::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

void Transform::SetLocalScale(const Vector3& scale) noexcept {
    localScale_ = scale;
    Touch();
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::forward() const { return rotation() * Math::Forward; }
Vector3 Transform::up() const { return rotation() * Math::Up; }
Vector3 Transform::right() const { return rotation() * Math::Right; }

Matrix4 Transform::localToWorldMatrix() const {
    const Matrix4 local = Math::TRS(localPosition_, localRotation_, localScale_);
    // The parent stands on the left so that a point goes through the local placement first, then
    // each ancestor's.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // The fourth component of 1 makes the translation count.
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 direction = target - position();
    // A target at practically the same place gives no direction to turn to, so the rotation is
    // kept.
    if (glm::length(direction) > 1e-6f) SetRotation(Math::LookRotation(direction, up));
}

void Transform::Translate(const Vector3& delta) { SetPosition(position() + delta); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A loop in the parent links would keep every walk up the chain from ending.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("cannot make '" + owner_.Path() + "' a child of its own descendant '" +
                   parent->owner_.Path() + "'");
        return;
    }
    // All four values depend on the current parent chain, so they are taken before Detach breaks
    // it.
    const bool wasActive = owner_.activeInHierarchy();
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Told only once the new link is in place, so the scene sees the final parent.
    owner_.OnParentChanged();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Math::One;
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. On an axis where the
        // parent's scale is 0 no local value can restore the old one, and 0 avoids an infinite or
        // undefined result.
        auto safeDivide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    // Needed even when the local values are kept, since a new parent alone can move the object in
    // the world.
    Touch();
    // Comes last so that components woken here find the final parent and placement.
    owner_.OnHierarchyActiveMaybeChanged(wasActive);
}

// Only unlinks: telling the scene and stamping the change are left to the caller.
void Transform::Detach() noexcept {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("child " + std::to_string(index) + " of '" + owner_.Path() +
                                "' does not exist (it has " + std::to_string(childCount()) + ")");
    }
    return *children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const noexcept {
    if (!parent_) return owner_.RootIndex();
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after this child has been taken out: with A, B, C, moving A to 1 gives
// B, A, C.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return; // root order is the scene's creation order
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The full count is one past the last place once this child is removed, and the clamp brings
    // it back to the end.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// The reason for a failed lookup is dropped; ScenePath::Resolve gives it.
Transform* Transform::Find(std::string_view path) const { return ScenePath::Resolve(*this, path).found; }

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() noexcept {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

namespace {
// One stamp shared by all transforms: a change anywhere up the chain then shows as a larger
// maximum, which a plain per-transform counter could not tell after a re-parenting.
std::uint64_t changeStamp = 0;
} // namespace

void Transform::Touch() noexcept { changes_ = ++changeStamp; }

// Moving from a parent stamped 9 to one stamped 3 still raises the result, because SetParent gives
// this transform a fresh stamp above both.
std::uint64_t Transform::changeCount() const noexcept {
    std::uint64_t latest = changes_;
    for (const Transform* t = parent_; t; t = t->parent_)
        latest = std::max(latest, t->changes_);
    return latest;
}

} // namespace platform
