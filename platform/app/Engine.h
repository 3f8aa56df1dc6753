#pragma once
// Engine: owns the running game's facilities and runs one frame at a time, in this order:
//   1. input is read; UI pointer events are dispatched           (modules: ReadInput)
//   2. pending Starts run
//   3. fixed steps (0.02 s, at most 8 a frame): FixedUpdate on all, routines waiting for a
//      fixed step, the physics step and its callbacks             (modules: FixedStep)
//   4. Update on all
//   5. routines whose wait is over resume
//   6. tweens advance; completion callbacks run
//   7. LateUpdate on all
//   8. rendering                                                   (modules: Render)
//   9. end-of-frame routines; deferred destruction; a pending scene switch
//  10. the store commits the frame's writes in one transaction, if there were any.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/SceneList.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {

class PreferenceStore;
class Scene;

struct EngineSettings {
    /// Where the store and analytics live; none keeps the store in memory and writes no file.
    std::optional<std::filesystem::path> dataDir;
    /// Seed of the random numbers.
    std::uint32_t seed = 0;
    /// Game seconds per frame when the caller does not pass its own (headless runs).
    double fixedFrameTime = 1.0 / 60.0;
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine the static facades (scenes, routines, store) talk to.
    [[nodiscard]] static Engine* Current() noexcept { return current_; }

    [[nodiscard]] SceneList& scenes() noexcept { return scenes_; }
    [[nodiscard]] Scene* scene() const noexcept { return scenes_.active(); }
    [[nodiscard]] RoutineScheduler& routines() noexcept { return routines_; }
    [[nodiscard]] PreferenceStore& store() noexcept { return *store_; }

    /// Adds a facility that takes part in every frame; it lives as long as the engine.
    template <typename T> T& AddModule(std::unique_ptr<T> module) {
        T& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }
    template <typename T> [[nodiscard]] T* FindModule() const {
        for (const auto& m : modules_) {
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        }
        return nullptr;
    }

    /// Builds scene `index` now; the first frame starts it.
    void Start(int index);
    /// Runs one frame of `deltaTime` seconds of game time.
    void Frame(double deltaTime);
    /// Runs one frame of the fixed headless frame time.
    void Frame() { Frame(settings_.fixedFrameTime); }
    /// Runs fixed-time frames until `seconds` of game time have passed.
    void RunFor(double seconds);

    /// Fixed steps run in the last frame (tests and figures).
    [[nodiscard]] int lastFixedSteps() const noexcept { return lastFixedSteps_; }

private:
    void RunFixedSteps();
    void ResetClock();

    static inline Engine* current_ = nullptr;
    EngineSettings settings_;
    RoutineScheduler routines_;
    SceneList scenes_;
    std::unique_ptr<PreferenceStore> store_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    double fixedClock_ = 0;
    int lastFixedSteps_ = 0;
    bool fixedFramesOnly_ = true;
};

} // namespace platform
