#pragma once
// The kind of scene a SceneSystem lives in; the HUD also reads it to pick its canvas.

#include <cstdint>

enum class SceneTypes : std::int32_t {
    None = 0,
    Logo = 1,
    Loading = 2,
    Game = 3,
};
