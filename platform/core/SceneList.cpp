/*
 * Holds the named scene builders and at most one loaded scene. LoadScene and LoadSceneAsync only
 * record a request on the current list; ProcessPending later carries it out, so the calling
 * component is not destroyed in the middle of its own callback. A pendingIndex_ of -1 means no
 * load is waiting.
 */
#include "platform/core/SceneList.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

SceneList::SceneList() = default;

SceneList::~SceneList() {
    // Destroy the scene while this list is still current, so OnDestroy can ask about it.
    active_.reset();
    if (current_ == this) current_ = nullptr;
}

void SceneList::Add(std::string name, Builder build) {
    entries_.push_back({std::move(name), std::move(build)});
}

// A bad index throws std::out_of_range; a negative one turns into a huge value and fails the same
// way.
const std::string& SceneList::nameOf(int index) const {
    return entries_.at(static_cast<std::size_t>(index)).name;
}

bool SceneList::ValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < count()) return true;
    Log::Error(std::string(operation) + ": there is no scene " + std::to_string(index) +
               " in the build (it has " + std::to_string(count()) + ")");
    return false;
}

void SceneList::LoadNow(int index) {
    if (!ValidIndex(index, "LoadScene")) return;
    // The old scene goes first, with all its callbacks, so the new one's singletons find the
    // old instances gone.
    active_.reset();
    active_ = std::make_unique<Scene>(index, entries_[static_cast<std::size_t>(index)].name);
    // Must come before the builder runs, because Instantiate creates its objects in
    // Scene::Active().
    Scene::SetActive(active_.get());
    // A headless run prints what happens; the scene flow is the first thing to follow.
    Log::Debug("loading scene " + std::to_string(index) + " (" + active_->name() + ")");
    // Keeps the whole scene asleep until this function returns, so every object exists before the
    // first Awake.
    Scene::BuildScope build(*active_);
    if (entries_[static_cast<std::size_t>(index)].build)
        entries_[static_cast<std::size_t>(index)].build(*active_);
}

void SceneList::Unload() {
    active_.reset();
    pendingIndex_ = -1;
    pendingAsync_.reset();
}

void SceneList::ProcessPending() {
    if (pendingAsync_) {
        pendingAsync_->progress_ = std::min(1.0f, pendingAsync_->progress_ + kAsyncStepPerFrame);
        // If a plain load is already waiting, it goes first and the asynchronous one follows on a
        // later call.
        if (pendingAsync_->progress_ >= 1.0f && pendingIndex_ < 0) {
            pendingAsync_->done_ = true;
            pendingIndex_ = asyncIndex_;
            pendingAsync_.reset();
        }
    }
    if (pendingIndex_ >= 0) {
        const int index = pendingIndex_;
        // Cleared before loading, so a LoadScene called from an Awake of the new scene is kept for
        // the next call.
        pendingIndex_ = -1;
        LoadNow(index);
    }
}

void SceneList::LoadScene(int index) {
    if (!current_ || !current_->ValidIndex(index, "LoadScene")) return;
    // A later request in the same frame replaces an earlier one.
    current_->pendingIndex_ = index;
}

std::shared_ptr<AsyncOperation> SceneList::LoadSceneAsync(int index) {
    auto operation = std::make_shared<AsyncOperation>();
    // The caller gets an operation even on failure, but ProcessPending never advances it.
    if (!current_ || !current_->ValidIndex(index, "LoadSceneAsync")) return operation;
    current_->pendingAsync_ = operation;
    current_->asyncIndex_ = index;
    return operation;
}

int SceneList::sceneCount() noexcept { return current_ ? current_->count() : 0; }

int SceneList::activeIndex() noexcept {
    return current_ && current_->active_ ? current_->active_->buildIndex() : -1;
}

} // namespace platform
