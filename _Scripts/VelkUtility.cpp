/*
 * Runs a callback after a delay by starting a coroutine on the registered GameManager.
 */
#include "VelkUtility.h"

#include "_Managers/GameManager.h"
#include "platform/routine/Routine.h"

namespace {

// Takes both arguments by value, so the coroutine frame keeps them alive across the wait.
platform::Routine DelayedCall(std::function<void()> action, float seconds) {
    co_await platform::Wait(seconds);
    if (action) action();
}

} // namespace

void VelkUtility::FunctionDelayer(std::function<void()> funtionToDelay, float delayDuration) {
    if (GameManager* host = GameManager::instance.get()) {
        host->StartRoutine(DelayedCall(std::move(funtionToDelay), delayDuration));
    }
}
