#pragma once
// CLEventManager: a placeholder the scenes carry for a later event bridge; it does nothing.

#include "platform/core/Component.h"

class CLEventManager : public platform::Component {};
