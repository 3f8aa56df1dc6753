#pragma once
// MowerHum: the mower's hum while the character cuts grass — in a grass area, walking, with
// the mower out. It fades in and out over a few frames instead of starting and stopping dead,
// and leaves the loop off (no mixing at all) while the character is not cutting.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharacterController;
namespace platform {
class AudioSource;
}

class MowerHum : public platform::Component {
public:
    /// Whose cutting it follows.
    platform::Ref<CharacterController> character;
    /// The looping source that plays the hum.
    platform::Ref<platform::AudioSource> source;
    /// Volume while cutting, 0..1.
    float volume = 0.35f;
    /// Seconds to fade from silence to `volume`, and back.
    float fadeTime = 0.15f;

    /// True while the character cuts grass.
    [[nodiscard]] bool IsCutting() const;
    void Update() override;
};
