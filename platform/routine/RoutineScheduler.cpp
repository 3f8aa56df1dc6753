#include "platform/routine/RoutineScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitAwaiter::await_suspend(Routine::Handle handle) const {
    if (auto* scheduler = RoutineScheduler::Current()) {
        scheduler->Park(handle, kind, seconds);
    } else {
        // No scheduler to wake it: it is a programmer's error, so be loud about it.
        Log::Error("a routine waited with no routine scheduler running; it will never resume");
    }
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
    if (current_ == this) current_ = nullptr;
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    const RoutineId id = nextId_++;
    handle.promise().id = id;
    entries_[id] =
        Entry{handle, owner.liveness(), &owner, &owner.object(), owner.object().sleepEpoch(), false};
    Resume(id);
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (id == running_) {
        it->second.stopRequested = true; // it cannot be destroyed while it runs
        return;
    }
    Destroy(id);
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    std::vector<RoutineId> ids;
    for (const auto& [id, entry] : entries_) {
        if (entry.owner == &owner) ids.push_back(id);
    }
    for (RoutineId id : ids)
        Stop(id);
}

void RoutineScheduler::Clear() {
    for (auto& [id, entry] : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
    entries_.clear();
    timed_ = {};
    nextFrame_.clear();
    endOfFrame_.clear();
    fixedStep_.clear();
}

void RoutineScheduler::Park(Routine::Handle handle, WaitKind kind, double seconds) {
    const RoutineId id = handle.promise().id;
    switch (kind) {
    case WaitKind::Seconds:
        timed_.push({Time::timeAsDouble + seconds, order_++, id, Time::frameCount});
        break;
    case WaitKind::NextFrame:
        nextFrame_.push_back({id, Time::frameCount});
        break;
    case WaitKind::EndOfFrame:
        endOfFrame_.push_back({id, Time::frameCount});
        break;
    case WaitKind::FixedStep:
        fixedStep_.push_back({id, fixedSteps_});
        break;
    }
}

bool RoutineScheduler::MayResume(const Entry& entry) const noexcept {
    return entry.ownerLife && entry.ownerLife->alive && entry.object->activeInHierarchy() &&
           entry.object->sleepEpoch() == entry.epoch;
}

void RoutineScheduler::Resume(RoutineId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (!MayResume(it->second) || it->second.stopRequested) {
        Destroy(id);
        return;
    }
    Routine::Handle handle = it->second.handle;
    Component* owner = it->second.owner;
    const RoutineId outer = running_;
    running_ = id;
    handle.resume(); // may start or stop other routines, so `it` is not used after this
    running_ = outer;

    auto after = entries_.find(id);
    if (after == entries_.end()) return;
    if (handle.promise().error) {
        ReportFault(owner, "routine", handle.promise().error);
        Destroy(id);
    } else if (handle.done() || after->second.stopRequested) {
        Destroy(id);
    }
}

void RoutineScheduler::Destroy(RoutineId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Routine::Handle handle = it->second.handle;
    entries_.erase(it);
    if (handle) handle.destroy();
}

void RoutineScheduler::ResumeList(std::vector<Parked>& list, int now) {
    if (list.empty()) return;
    std::vector<Parked> due;
    due.swap(list); // routines that park again while we resume go to the fresh list
    for (const Parked& parked : due) {
        if (parked.parkedFrame >= now) {
            list.push_back(parked);
            continue;
        }
        Resume(parked.id);
    }
}

void RoutineScheduler::ResumeFixedStep() {
    // A wait made during this step's FixedUpdate ends here, right after it (the routine phase
    // comes after FixedUpdate); one made while resuming here ends at the next step.
    ++fixedSteps_;
    ResumeList(fixedStep_, fixedSteps_);
}

void RoutineScheduler::ResumeEndOfFrame() {
    // A routine that waits for the end of the frame again while being resumed here waits for
    // the next frame's end, so the list is swapped once and not drained in a loop.
    ResumeList(endOfFrame_, Time::frameCount + 1);
}

void RoutineScheduler::ResumeFrame() {
    std::vector<Timed> notYet;
    // Game time is a sum of frame times; a hair of tolerance keeps "0.5 s" from slipping a frame.
    while (!timed_.empty() && timed_.top().target <= Time::timeAsDouble + Time::kTolerance) {
        const Timed due = timed_.top();
        timed_.pop();
        if (due.parkedFrame >= Time::frameCount) {
            notYet.push_back(due); // a wait never ends in the frame it began
            continue;
        }
        Resume(due.id);
    }
    for (const Timed& t : notYet)
        timed_.push(t);
    ResumeList(nextFrame_, Time::frameCount);
}

} // namespace platform
