#pragma once
// AIWorkerBehavior: a hired worker that mows on its own.
//
// Only what the character and the stats use so far is here: the walking speed that hiring
// and upgrading raise. Touring the gardens, claiming areas and following the character come
// with the worker agents.

#include "platform/core/Component.h"

class AIWorkerBehavior : public platform::Component {
public:
    /// Walking speed in units per second.
    float speed = 4;
};
