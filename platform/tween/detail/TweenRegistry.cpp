/*
 * Carries tweens from creation to removal. Add queues a state in pending_, and Advance merges the
 * queue into states_, moves each live clock on and passes tweens whose delay is over to Step,
 * which writes a value or calls Finish. Every ending goes through MarkDone, which only sets a
 * flag; Sweep later drops the flagged states and frees their slots. slots_ records where each
 * state sits, so code that moves a state must update its slot too. busy_ holds sweeps back while
 * the loop or a completion callback runs.
 */
#include "platform/tween/detail/TweenRegistry.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace platform::detail {

// Catching everything here keeps a callback's exception from leaving Advance or Finish with busy_
// still raised, which would make each later Advance return early.
template <typename F> bool TweenRegistry::Guard(const TweenExtras* extras, F&& body) {
    try {
        body();
        return true;
    } catch (...) {
        Report(extras, std::current_exception());
        return false;
    }
}

TweenRegistry& TweenRegistry::Instance() {
    static TweenRegistry registry;
    return registry;
}

TweenHandle TweenRegistry::Add(TweenState state) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        // A reused slot keeps the generation Sweep raised when it freed it, so handles to its
        // former tween do not match the new one.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& entry = slots_[slot];
    entry.index = static_cast<std::uint32_t>(pending_.size());
    entry.pending = true;
    state.slot = slot;
    state.started = false;
    state.done = false;
    pending_.push_back(std::move(state));
    ++active_;
    return TweenHandle(slot, entry.generation);
}

// Does not check the generation, so the slot must be in use. The reference breaks when its vector
// grows or is swept.
TweenState& TweenRegistry::At(std::uint32_t slot) {
    const Slot& entry = slots_[slot];
    return entry.pending ? pending_[entry.index] : states_[entry.index];
}

TweenState* TweenRegistry::FindActive(const TweenHandle& handle) {
    if (handle.generation_ == 0 || handle.slot_ >= slots_.size()) return nullptr;
    if (slots_[handle.slot_].generation != handle.generation_) return nullptr;
    TweenState& state = At(handle.slot_);
    return state.done ? nullptr : &state;
}

TweenExtras& TweenRegistry::ExtrasOf(TweenState& state) {
    if (!state.extras) state.extras = std::make_shared<TweenExtras>();
    return *state.extras;
}

bool TweenRegistry::IsAlive(const TweenState& state) noexcept {
    // A state without a life counts as dead, while the link is optional and matters only when set.
    if (!state.life || !state.life->alive) return false;
    return !state.extras || !state.extras->link || state.extras->link->alive;
}

void TweenRegistry::MarkDone(TweenState& state) noexcept {
    // A tween can be ended twice, as when its callback kills it and then throws; active_ must drop
    // only once.
    if (state.done) return;
    state.done = true;
    --active_;
    anyDone_ = true;
}

void TweenRegistry::Advance(float deltaTime) {
    if (busy_ > 0) {
        Log::Error("TweenSystem::Advance called from inside a tween callback; ignored");
        return;
    }
    SweepAndMerge();
    ++busy_;
    // Callbacks below only ever add to pending_, so states_ and the references into it hold.
    for (TweenState& state : states_) {
        if (state.done) continue;
        if (!IsAlive(state)) {
            // When the target or linked owner is gone, the tween ends with no final value and no
            // onComplete.
            MarkDone(state);
            continue;
        }
        state.clock += deltaTime;
        // Time left over from the delay counts: a clock of -0.01 plus a frame of 0.016 starts the
        // tween at 0.006.
        if (state.clock < 0) continue; // still waiting out its delay
        Step(state);
    }
    --busy_;
    if (anyDone_) {
        Sweep(states_);
        Sweep(pending_);
        anyDone_ = false;
    }
}

void TweenRegistry::Step(TweenState& state) {
    const bool custom = state.kind == TweenKind::Custom;
    if (!state.started) {
        state.started = true;
        if (!custom) {
            BeginTransformTween(state);
        } else if (std::shared_ptr<TweenExtras> extras = state.extras; extras->track.begin) {
            if (!Guard(extras.get(), [&] { extras->track.begin(); })) MarkDone(state);
            // Covers both a begin that threw and one that killed its own tween; the local extras
            // pointer keeps the function alive meanwhile.
            if (state.done) return;
        }
    }
    // A zero duration ends here on its first step, so the division below never has a zero divisor.
    if (state.clock >= state.duration) {
        Finish(state.slot);
        return;
    }
    const float p = Easing::Evaluate(state.ease, static_cast<float>(state.clock / state.duration));
    if (!custom) {
        ApplyTransformTween(state, p);
    } else if (std::shared_ptr<TweenExtras> extras = state.extras; extras->track.apply) {
        if (!Guard(extras.get(), [&] { extras->track.apply(p); })) MarkDone(state);
    }
}

void TweenRegistry::Finish(std::uint32_t slot) {
    TweenState& state = At(slot);
    if (state.done) return;
    const std::shared_ptr<TweenExtras> extras = state.extras;
    const bool custom = state.kind == TweenKind::Custom;
    if (!custom) ApplyTransformTween(state, 1.0f);
    // Flagged before any callback runs, so a Kill on this handle from inside onComplete finds
    // nothing and cannot complete the tween twice.
    MarkDone(state);
    // User code from here on may create tweens (pending_ can grow): `state` is not touched again.
    if (!extras) return;
    ++busy_;
    // If the last apply throws, onComplete is skipped.
    const bool ended =
        !custom || !extras->track.apply || Guard(extras.get(), [&] { extras->track.apply(1.0f); });
    if (ended && extras->onComplete) (void)Guard(extras.get(), [&] { extras->onComplete(); });
    --busy_;
}

void TweenRegistry::Kill(const TweenHandle& handle, bool complete) {
    TweenState* state = FindActive(handle);
    if (!state) return;
    if (complete && IsAlive(*state)) {
        Finish(handle.slot_);
    } else {
        MarkDone(*state);
    }
}

std::size_t TweenRegistry::KillOf(const Liveness* target, bool complete) {
    if (!target) return 0;
    // Slots are collected first because Finish runs callbacks that may grow pending_ and break a
    // walk over it.
    std::vector<std::uint32_t> hits;
    for (const std::vector<TweenState>* list : {&states_, &pending_}) {
        for (const TweenState& state : *list) {
            if (state.done) continue;
            if (state.life.get() == target || (state.extras && state.extras->link.get() == target)) {
                hits.push_back(state.slot);
            }
        }
    }
    // Looked up again one by one: a completion callback run for one hit may have killed the next.
    for (const std::uint32_t slot : hits) {
        TweenState& state = At(slot);
        if (state.done) continue;
        if (complete && IsAlive(state)) {
            Finish(slot);
        } else {
            MarkDone(state);
        }
    }
    // Counts the tweens matched at the start, including those an earlier hit's callback ended.
    return hits.size();
}

void TweenRegistry::KillAll() {
    for (TweenState& state : states_)
        MarkDone(state);
    for (TweenState& state : pending_)
        MarkDone(state);
    // Inside a callback the states are only flagged, and a later sweep in Advance removes them.
    if (busy_ == 0) {
        Sweep(states_);
        Sweep(pending_);
        anyDone_ = false;
    }
}

// Closes gaps while keeping creation order: with A, B, C and B done, C moves from index 2 to 1 and
// its slot is updated to match.
void TweenRegistry::Sweep(std::vector<TweenState>& list) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].done) {
            Slot& entry = slots_[list[i].slot];
            if (++entry.generation == 0) entry.generation = 1; // 0 means "no tween" in handles
            freeSlots_.push_back(list[i].slot);
            continue;
        }
        if (kept != i) list[kept] = std::move(list[i]);
        slots_[list[kept].slot].index = static_cast<std::uint32_t>(kept);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

void TweenRegistry::SweepAndMerge() {
    // Tweens killed between frames go first, so an ended one never joins states_.
    if (anyDone_) {
        Sweep(states_);
        Sweep(pending_);
        anyDone_ = false;
    }
    for (TweenState& state : pending_) {
        Slot& entry = slots_[state.slot];
        entry.index = static_cast<std::uint32_t>(states_.size());
        entry.pending = false;
        states_.push_back(std::move(state));
    }
    pending_.clear();
}

void TweenRegistry::Report(const TweenExtras* extras, std::exception_ptr error) {
    if (extras && extras->owner) {
        ReportFault(extras->owner, "tween callback", error);
        return;
    }
    Log::Error("tween callback: " + DescribeException(error));
}

} // namespace platform::detail
