#pragma once
// The sound and the pooled effects of a game scene: the AudioManager with the generated clips,
// the ObjectPooler with the "Smoke" puffs, and the mower's hum on the character.

namespace platform {
class Scene;
}

/// Adds them to `scene`; the character (when there is one) must already be in it.
void BuildGameSounds(platform::Scene& scene);
