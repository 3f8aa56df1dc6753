#pragma once
// MarketBehavior: the market stand, which buys the pile one bundle at a time while the
// character stands in it, paying each bundle's own value and no bonus.
//
// A release cycle starts on every physics step when none is running: 0.05 s later it sends
// the last bundle of the pile into the stand's crate (the market's first child), and the
// bundle is paid when it lands 0.15 s after that. Cycles therefore overlap and may send the
// same last bundle twice; each landing pays for and removes exactly one bundle, the last one
// at that moment, and a landing that finds the pile empty pays nothing.

#include "_Behavioral/Upgrades/BehaviorClass.h"
#include "platform/routine/Routine.h"

class MarketBehavior : public BehaviorClass {
public:
    /// A release cycle is running.
    bool canCount = false;
    /// Cycles since the count was last reset.
    int childCounter = 0;
    /// The pile's size when the character came in.
    int totalChildCount = 0;

    /// Notes the pile's size (and writes it to the debug log).
    void EnterBehavior() override;
    /// Starts a release cycle unless one is running.
    void CurrentBehavior() override;
    /// Resets the cycle count; a cycle under way still completes.
    void ExitBehavior() override;

private:
    platform::Routine ReleaseCycle();
    /// A bundle landed in the crate: pays and removes the pile's last bundle, if any.
    void SellLast();
};
