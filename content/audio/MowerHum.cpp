/*
 * Eases the source's volume toward a target every update, and plays or stops the loop according to
 * whether any volume is left.
 */
#include "content/audio/MowerHum.h"

#include <algorithm>

#include "_Behavioral/CharacterController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

bool MowerHum::IsCutting() const {
    if (!character) return false;
    const CharacterController& c = *character;
    return c.isInGrass && c.isMoving && c.lawnMover && c.lawnMover->activeInHierarchy();
}

void MowerHum::Update() {
    if (!source) return;
    platform::AudioSource& hum = *source;
    const float target = IsCutting() ? volume : 0.0f;
    // With the defaults, a frame of 0.03 s moves the volume by 0.35 * 0.03 / 0.15 = 0.07, so a
    // full fade takes five frames.
    const float step = fadeTime > 0 ? volume * platform::Time::deltaTime / fadeTime : volume;
    hum.volume =
        target > hum.volume ? std::min(target, hum.volume + step) : std::max(target, hum.volume - step);
    if (hum.volume > 0 && !hum.isPlaying()) hum.Play();
    if (hum.volume <= 0 && hum.isPlaying()) hum.Stop();
}
