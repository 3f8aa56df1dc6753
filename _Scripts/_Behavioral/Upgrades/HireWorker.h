#pragma once
// HireWorker: marks the worker station's hiring spot. The hiring itself is the HUD's button
// and PlayerStats.HireWorker; the station places the worker.

#include "platform/core/Component.h"

class HireWorker : public platform::Component {};
