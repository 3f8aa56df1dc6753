#pragma once
// Routine: a timed sequence written as a C++20 coroutine.
//
//   Routine Door::Open() {
//       co_await Wait(0.5f);          // seconds of game time
//       co_await NextFrame();
//       co_await EndOfFrame();        // after rendering, before deferred destruction
//       co_await NextFixedStep();
//   }
//
// A routine is started on a component (Component::StartRoutine) and runs synchronously up to
// its first wait. It resumes in the frame phase of its wait and is stopped when its object is
// deactivated or destroyed. Hold other objects through Ref and look again after every wait.

#include <cstdint>
#include <exception>

#include "platform/core/Compat.h"

namespace platform {

using RoutineId = std::uint64_t;

class Routine {
public:
    struct promise_type {
        Routine get_return_object() noexcept {
            return Routine(compat::coroutine_handle<promise_type>::from_promise(*this));
        }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::exception_ptr error;
        RoutineId id = 0;
    };
    using Handle = compat::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler; the Routine is empty afterwards.
    [[nodiscard]] Handle Release() noexcept {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    Handle handle_;
};

/// What a routine waits for.
enum class WaitKind { Seconds, NextFrame, EndOfFrame, FixedStep };

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time; resumes in the first frame at or after the target
/// (never in the frame it started waiting, even for 0).
[[nodiscard]] inline WaitAwaiter Wait(float seconds) noexcept { return {WaitKind::Seconds, seconds}; }
/// Waits until the next frame's routine phase.
[[nodiscard]] inline WaitAwaiter NextFrame() noexcept { return {WaitKind::NextFrame}; }
/// Waits until the end of this frame (after rendering, before deferred destruction).
[[nodiscard]] inline WaitAwaiter EndOfFrame() noexcept { return {WaitKind::EndOfFrame}; }
/// Waits until the next fixed step, just before its physics step.
[[nodiscard]] inline WaitAwaiter NextFixedStep() noexcept { return {WaitKind::FixedStep}; }

} // namespace platform
