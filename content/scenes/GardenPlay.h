#pragma once
// Who plays in a garden scene: the stats that own the economy (with the designers' first-run
// values), the character at the stage's start point, the camera that follows it from behind
// and above, and the floating joystick on the play canvas.

namespace platform {
class Scene;
}
struct GardenStage;

/// Adds the player's side of the scene to `scene`, around `stage`.
void BuildGardenPlay(platform::Scene& scene, const GardenStage& stage);
