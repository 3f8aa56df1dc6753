#pragma once
// VelkUtility: the game's general delayed call.

#include <functional>

class VelkUtility {
public:
    /// Calls `funtionToDelay` once after `delayDuration` seconds of game time, on a routine of
    /// the registered GameManager (so it is dropped with that manager's scene). Without a
    /// registered GameManager the call is dropped.
    static void FunctionDelayer(std::function<void()> funtionToDelay, float delayDuration);
};
