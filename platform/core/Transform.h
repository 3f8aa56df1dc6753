#pragma once
// Transform: where a scene object is, how it is turned and scaled, and where it hangs in the tree.
//
// Values are kept local (relative to the parent); world values are derived through the parent
// chain on request. Children are ordered and reached by index, as content relies on
// "child 2 of the model variant" and the like.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// The object this transform places.
    [[nodiscard]] SceneObject& object() const noexcept { return owner_; }
    /// Shares the owner's liveness, so a Ref<Transform> goes null with its object.
    [[nodiscard]] const std::shared_ptr<Liveness>& liveness() const noexcept;

    // --- position, rotation, scale ---------------------------------------------------------
    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& world);
    [[nodiscard]] Vector3 localPosition() const noexcept { return localPosition_; }
    void SetLocalPosition(const Vector3& local) noexcept;
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    [[nodiscard]] Quaternion localRotation() const noexcept { return localRotation_; }
    void SetLocalRotation(const Quaternion& local) noexcept;
    /// World rotation as Euler angles in degrees (each 0..360).
    [[nodiscard]] Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    [[nodiscard]] Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    [[nodiscard]] Vector3 localScale() const noexcept { return localScale_; }
    void SetLocalScale(const Vector3& scale) noexcept;
    /// The scale in world space, as the product of the scales up the chain (rotation ignored).
    [[nodiscard]] Vector3 lossyScale() const;

    [[nodiscard]] Vector3 forward() const;
    [[nodiscard]] Vector3 up() const;
    [[nodiscard]] Vector3 right() const;

    [[nodiscard]] Matrix4 localToWorldMatrix() const;
    [[nodiscard]] Matrix4 worldToLocalMatrix() const;
    /// A local point of this transform in world space.
    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const;
    /// A world point in this transform's local space.
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const;
    /// A local direction rotated into world space (scale ignored).
    [[nodiscard]] Vector3 TransformDirection(const Vector3& local) const;
    /// Turns the forward axis toward `target` (world point) with `up` as the up hint.
    void LookAt(const Vector3& target, const Vector3& up = Math::Up);
    /// Moves by `delta` in world space.
    void Translate(const Vector3& delta);

    // --- hierarchy --------------------------------------------------------------------------
    [[nodiscard]] Transform* parent() const noexcept { return parent_; }
    /// Re-parents under `parent` (null: a root of the scene). With `worldPositionStays` the
    /// world position, rotation and scale are kept; otherwise the local values are kept.
    /// Making an object its own ancestor is refused with an error line.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const noexcept { return static_cast<int>(children_.size()); }
    /// Child `index` in order; throws std::out_of_range naming this object when there is none.
    [[nodiscard]] Transform& GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& children() const noexcept { return children_; }
    [[nodiscard]] int GetSiblingIndex() const noexcept;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The descendant at `path` (read as ScenePath reads it: names separated by '/', "#N" for
    /// child N); null when absent.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const noexcept;
    [[nodiscard]] Transform& root() noexcept;

    /// Grows every time this transform's or an ancestor's values change, so a system that
    /// mirrors positions (physics, rendering) can tell what moved since it last looked.
    [[nodiscard]] std::uint64_t changeCount() const noexcept;

private:
    friend class SceneObject;
    friend class Scene;
    void Detach() noexcept;
    void Touch() noexcept;

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    std::uint64_t changes_ = 0;
};

} // namespace platform
