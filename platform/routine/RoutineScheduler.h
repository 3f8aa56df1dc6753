#pragma once
// RoutineScheduler: keeps the routines that wait and resumes them in their frame phase.
//
// Seconds waits sit in a heap ordered by target time, so ten thousand waiting routines cost
// nothing in a frame where none is due. A routine is resumed only while its owner component
// lives and its object is active and has not gone to sleep since the routine started;
// otherwise it is dropped when its turn comes.

#include <cstdint>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/routine/Routine.h"

namespace platform {

class Component;
class SceneObject;
struct Liveness;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// The scheduler routines park in; set by the engine that owns it.
    [[nodiscard]] static RoutineScheduler* Current() noexcept { return current_; }
    static void SetCurrent(RoutineScheduler* scheduler) noexcept { current_ = scheduler; }

    /// Starts `routine` for `owner` and runs it up to its first wait.
    RoutineId Start(Component& owner, Routine routine);
    /// Stops one routine (safe from inside the routine itself).
    void Stop(RoutineId id);
    /// Stops every routine `owner` started.
    void StopOwnedBy(const Component& owner);
    /// Drops every routine.
    void Clear();

    /// Resumes routines waiting for a fixed step (frame phase 3).
    void ResumeFixedStep();
    /// Resumes routines whose seconds or next-frame wait is over (frame phase 5).
    void ResumeFrame();
    /// Resumes routines waiting for the end of the frame (frame phase 9).
    void ResumeEndOfFrame();

    /// Routines alive (running or waiting).
    [[nodiscard]] std::size_t Count() const noexcept { return entries_.size(); }

    /// Called by the waits: parks the running routine.
    void Park(Routine::Handle handle, WaitKind kind, double seconds);

private:
    struct Entry {
        Routine::Handle handle;
        std::shared_ptr<Liveness> ownerLife;
        Component* owner = nullptr;
        SceneObject* object = nullptr;
        std::uint64_t epoch = 0;
        bool stopRequested = false;
    };
    struct Timed {
        double target;
        std::uint64_t order;
        RoutineId id;
        int parkedFrame;
        bool operator>(const Timed& other) const noexcept {
            return target != other.target ? target > other.target : order > other.order;
        }
    };
    struct Parked {
        RoutineId id;
        int parkedFrame;
    };

    void Resume(RoutineId id);
    void Destroy(RoutineId id);
    bool MayResume(const Entry& entry) const noexcept;
    /// Resumes the entries parked before stamp `now`; the others stay.
    void ResumeList(std::vector<Parked>& list, int now);

    static inline RoutineScheduler* current_ = nullptr;
    std::unordered_map<RoutineId, Entry> entries_;
    std::priority_queue<Timed, std::vector<Timed>, std::greater<>> timed_;
    std::vector<Parked> nextFrame_, endOfFrame_, fixedStep_;
    RoutineId nextId_ = 1;
    std::uint64_t order_ = 0;
    RoutineId running_ = 0;
    int fixedSteps_ = 0;
};

} // namespace platform
