#pragma once
// MoneyArea: marks a place where money is shown in the world; it does nothing itself.

#include "platform/core/Component.h"

class MoneyArea : public platform::Component {};
