#pragma once

namespace platform {
class Scene;
}

/// What the player sees around the house: the camera that frames the garden in portrait, the
/// sun, the ground, and the generated props (trees, fences, the house shell) in flat colours.
void BuildGardenScenery(platform::Scene& scene);
