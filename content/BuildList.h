#pragma once
// The build's scenes, in build order: 0 the logo, 1 the loading scene, 2 and up the game scenes.

namespace platform {
class SceneList;
}

/// Appends every scene of the build to `scenes`, in build order.
void AddBuildScenes(platform::SceneList& scenes);

/// Makes the event hub's five events raisable from scenarios by name (`raise OnSceneEnd`).
void RegisterScenarioEvents();
