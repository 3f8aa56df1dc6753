#pragma once
#include "platform/core/SceneList.h"
inline void AddBuildScenes(platform::SceneList&) {}
inline void RegisterScenarioEvents() {}
