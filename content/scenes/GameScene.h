#pragma once

namespace platform {
class Scene;
}

/// A game scene: the scene flow's singletons, the level sequencer with the house levels and the
/// panel that shrinks away when a level opens.
void BuildGameScene(platform::Scene& scene);
