#pragma once
// SceneObject: a named thing in a scene, with a transform and the components that give it
// behaviour.
//
// Lifecycle order (see Component.h for each callback):
//   created → Awake/OnEnable of its components (at once, or when a template or scene build
//   finishes) → Start before the first step → per frame: FixedUpdate, Update, LateUpdate →
//   OnDisable when deactivated → OnDisable + OnDestroy at the end of the frame it is
//   destroyed in. Active in hierarchy = active itself and every ancestor active.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// Creates an object in the active scene, as a child of `parent` (null: a root).
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// Creates a child of this object.
    SceneObject& AddChild(std::string name);

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
    /// Physics layer index, 0..31 (0 is "Default").
    [[nodiscard]] int layer() const noexcept { return layer_; }
    /// Puts the object on `layer`; one outside 0..31 is refused with an assertion, as
    /// rendering and physics would silently leave the object out.
    void SetLayer(int layer);

    [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const noexcept;
    /// Activates or deactivates; components below get OnEnable / OnDisable at once, and
    /// routines of objects that go inactive stop.
    void SetActive(bool active);

    [[nodiscard]] Transform& transform() noexcept { return transform_; }
    [[nodiscard]] const Transform& transform() const noexcept { return transform_; }
    [[nodiscard]] Scene& scene() const noexcept { return scene_; }
    /// Names from a root of the scene joined by '/', as scenario files and log lines use them.
    [[nodiscard]] std::string Path() const;

    /// Adds a component built from `args`; it wakes at once when this object is active
    /// (after the build, while a template or scene is being built).
    template <typename T, typename... Args> T& AddComponent(Args&&... args);
    /// Adds a component made from its definition struct, so a call site can say only what
    /// differs: `AddComponent<Rigidbody>({.mass = 1, .useGravity = false})`.
    template <typename T>
    requires requires { typename T::Definition; }
    T& AddComponent(const typename T::Definition& definition) {
        return AddComponent<T, const typename T::Definition&>(definition);
    }
    template <typename T> [[nodiscard]] T* GetComponent() const;
    template <typename T> [[nodiscard]] std::vector<T*> GetComponents() const;
    /// The first `T` on this object or below it, depth first (active objects only unless asked).
    template <typename T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first `T` on this object or above it.
    template <typename T> [[nodiscard]] T* GetComponentInParent() const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept {
        return components_;
    }

    [[nodiscard]] const std::shared_ptr<Liveness>& liveness() const noexcept { return life_; }
    /// Grows each time the object goes inactive in the hierarchy or is destroyed; a routine
    /// started before that is not resumed.
    [[nodiscard]] std::uint64_t sleepEpoch() const noexcept { return sleepEpoch_; }
    [[nodiscard]] bool isDestroyQueued() const noexcept { return destroyQueued_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    Component& Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void OnHierarchyActiveMaybeChanged(bool wasActive);
    [[nodiscard]] int RootIndex() const noexcept;
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    std::uint64_t sleepEpoch_ = 0;
    std::shared_ptr<Liveness> life_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Destroys `object` (and everything below it) at the end of the frame.
void Destroy(SceneObject& object);
/// Destroys `component` at the end of the frame.
void Destroy(Component& component);

// --- template definitions -------------------------------------------------------------------

template <typename T, typename... Args> T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a type derived from Component");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T> T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : transform_.children()) {
        child->object().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T> T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->object().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }

/// Shows or hides `object` when it is still there; a reference to nothing (content that left
/// it unset, an object destroyed since) does nothing.
inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* target = object.get()) target->SetActive(active);
}

} // namespace platform
