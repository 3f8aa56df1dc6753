#pragma once
// BaseBehaviorClass: what a station zone answers when the character dwells in it. The
// character drives the three calls from its trigger handlers: entry once after a short dwell,
// the current call on every physics step from then on, the exit whenever it leaves (also
// before entry).

#include "platform/core/Component.h"

class BaseBehaviorClass : public platform::Component {
public:
    /// Once, when the character has stood in the zone long enough.
    virtual void EnterBehavior() = 0;
    /// Right after entry, then every physics step while the character stays.
    virtual void CurrentBehavior() = 0;
    /// When the character leaves the zone, entered or not.
    virtual void ExitBehavior() = 0;
};
