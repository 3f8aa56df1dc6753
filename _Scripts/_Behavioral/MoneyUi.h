#pragma once
// MoneyUi: marks the HUD's money counter, where flying money icons go.

#include "platform/core/Component.h"

class MoneyUi : public platform::Component {};
