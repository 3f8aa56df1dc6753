#pragma once
// SendMoneyToCanvas: a handful of money icons that fly from a panel into the HUD's money
// counter (the object marked MoneyUi), one after another, each vanishing as it arrives.

#include "platform/core/Component.h"

class SendMoneyToCanvas : public platform::Component {
public:
    /// Grows this object to full size (0.4 s, after 0.2 s), then flies each child to the
    /// money counter over 0.5 s, child i starting 0.1 × i s later.
    void SendMoneys();
};
