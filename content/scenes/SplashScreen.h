#pragma once
// The screen the logo and loading scenes show while the game starts: a lawn-green backdrop
// with the game's name and a line beneath it.

namespace platform {
class Scene;
}

/// Adds the camera and the title canvas to `scene`, with `subtitle` under the name.
void BuildSplashScreen(platform::Scene& scene, const char* subtitle);
