#pragma once

namespace platform {
class Scene;
}

/// The loading scene: loads the game scene chosen from the house level.
void BuildLoadingScene(platform::Scene& scene);
