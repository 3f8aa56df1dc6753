#pragma once
// Scene: the objects of the loaded scene, the per-frame lists that drive their components,
// and the searches the game runs over them.
//
// The frame loop (platform/app/Engine) calls the phase operations below in frame order. While
// a scene or a template is being built, new components wait; when the outermost build ends
// they wake (Awake, OnEnable) in creation order, so a builder may set every field first.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

class Scene {
public:
    Scene(int buildIndex, std::string name);
    /// Destroys every object (OnDisable, OnDestroy).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene objects are created in and searched in; null before the engine loads one.
    [[nodiscard]] static Scene* Active() noexcept { return active_; }
    static void SetActive(Scene* scene) noexcept { active_ = scene; }

    [[nodiscard]] int buildIndex() const noexcept { return buildIndex_; }
    [[nodiscard]] const std::string& name() const noexcept { return name_; }

    /// Creates an object as a child of `parent` (null: a new root).
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Root objects in order.
    [[nodiscard]] const std::vector<SceneObject*>& roots() const noexcept { return roots_; }
    /// Every object in creation order.
    [[nodiscard]] std::vector<SceneObject*> objects() const;
    /// The object at `path` ("Root/Child/#2"; "#N" is child N, a root's name or "#N" first),
    /// or null; ScenePath::Resolve says why when it matters.
    [[nodiscard]] SceneObject* FindPath(std::string_view path) const;

    /// The first `T` in creation order, on active objects unless `includeInactive`.
    template <typename T> [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const;
    /// Every `T` in creation order, on active objects unless `includeInactive`.
    template <typename T> [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    /// While a build scope lives, new components wait; they wake when the outermost one ends.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }
        ~BuildScope() { scene_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };
    [[nodiscard]] bool isBuilding() const noexcept { return buildDepth_ > 0; }

    // --- frame phases, in frame order ---------------------------------------------------------
    /// Runs Start on every enabled component that has not started (including ones created by
    /// another Start in this pass).
    void RunPendingStarts();
    void FixedUpdateAll();
    void UpdateAll();
    void LateUpdateAll();
    /// Carries out the destructions requested this frame.
    void ProcessDestroyQueue();

    [[nodiscard]] std::size_t objectCount() const noexcept { return objects_.size(); }

private:
    friend class SceneObject;
    friend class Component;
    friend void Destroy(SceneObject&);
    friend void Destroy(Component&);

    void Register(SceneObject& object);
    void OnParentChanged(SceneObject& object);
    void EndBuild();
    void WakeTree(SceneObject& object);
    void SleepTree(SceneObject& object);
    void WakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void ForgetComponents(const std::unordered_set<const Component*>& dead);
    template <typename Method>
    void RunList(std::vector<Component*>& list, std::uint8_t wantBit, const char* callback, Method method);
    int RootIndexOf(const SceneObject& object) const noexcept;

    static inline Scene* active_ = nullptr;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    int buildDepth_ = 0;
    std::vector<Ref<SceneObject>> pendingWake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Component*> fixedList_, updateList_, lateList_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    bool destroying_ = false;
};

/// The first `T` in the active scene (active objects only unless `includeInactive`), or null.
template <typename T> [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
    Scene* scene = Scene::Active();
    return scene ? scene->FindObjectOfType<T>(includeInactive) : nullptr;
}

/// Every `T` in the active scene in creation order.
template <typename T> [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Scene* scene = Scene::Active();
    return scene ? scene->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

template <typename T> T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objects_) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T> std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& object : objects_) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (T* found : object->GetComponents<T>())
            out.push_back(found);
    }
    return out;
}

} // namespace platform
