#pragma once
// ReturningHelpers: at every load, brings back what the player bought in earlier runs — the
// butterflies and the hired workers — by starting the stats' placement once they are set up.

#include "platform/core/Component.h"

class ReturningHelpers : public platform::Component {
public:
    void Start() override;
};
