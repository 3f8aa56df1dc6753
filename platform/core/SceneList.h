#pragma once
// SceneList: the build's scenes by index (0 logo, 1 loading, 2 and up the game scenes) and the
// switching between them.
//
// A load never happens in the middle of a frame: LoadScene switches at the end of the current
// frame; LoadSceneAsync reports a progress that rises from 0 to 1 over a few frames and
// switches at the end of the frame in which it reaches 1. Switching destroys every object of
// the old scene (OnDisable, OnDestroy), then builds the new one and wakes it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene;

/// The progress of an asynchronous scene load.
class AsyncOperation {
public:
    /// 0 when started, 1 in the frame the switch happens.
    [[nodiscard]] float progress() const noexcept { return progress_; }
    [[nodiscard]] bool isDone() const noexcept { return done_; }

private:
    friend class SceneList;
    float progress_ = 0;
    bool done_ = false;
};

class SceneList {
public:
    using Builder = std::function<void(Scene&)>;

    SceneList();
    ~SceneList();
    SceneList(const SceneList&) = delete;
    SceneList& operator=(const SceneList&) = delete;

    /// Appends a scene to the build; its index is the number of scenes added before it.
    void Add(std::string name, Builder build);
    [[nodiscard]] int count() const noexcept { return static_cast<int>(entries_.size()); }
    [[nodiscard]] const std::string& nameOf(int index) const;

    /// Builds scene `index` now, replacing the loaded one (the engine's start-up and tests).
    void LoadNow(int index);
    /// Destroys the loaded scene, leaving none.
    void Unload();
    /// Advances a pending asynchronous load and carries out a pending switch (end of frame).
    void ProcessPending();
    /// The loaded scene, or null.
    [[nodiscard]] Scene* active() const noexcept { return active_.get(); }

    // --- what the game calls ---------------------------------------------------------------
    /// The list the game's calls go to (set by the engine that owns it).
    [[nodiscard]] static SceneList* Current() noexcept { return current_; }
    static void SetCurrent(SceneList* list) noexcept { current_ = list; }
    /// Switches to scene `index` at the end of this frame; the last request in a frame wins.
    static void LoadScene(int index);
    /// Starts an asynchronous load of scene `index`; replaces a load already pending.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    /// Number of scenes in the build.
    [[nodiscard]] static int sceneCount() noexcept;
    /// Build index of the loaded scene, -1 when none.
    [[nodiscard]] static int activeIndex() noexcept;

    /// Progress an asynchronous load gains each frame.
    static constexpr float kAsyncStepPerFrame = 0.25f;

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    bool ValidIndex(int index, const char* operation) const;

    static inline SceneList* current_ = nullptr;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int asyncIndex_ = -1;
};

} // namespace platform
