#pragma once
// AudioSource: plays a clip from its object.
//
// A source plays through the current AudioModule; without one (a test that added none) Play
// does nothing and the source never reads as playing. Settings may change while it plays:
// the module applies them every frame. A source with a spatial blend above 0 is heard from
// where it stands relative to the main camera — quieter with distance past `minDistance`,
// panned to its side — and, with a Doppler level above 0, pitched up while it and the camera
// close in and down while they part. At blend 0 it is a plain two-dimensional sound.
//
// Play on wake: the source plays when it is enabled on an active object; disabling the
// source or its object stops it.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace platform {

struct AudioSourceDef {
    AudioClipPtr clip;
    bool playOnAwake = true;
    bool loop = false;
    /// 0..1, linear.
    float volume = 1;
    float pitch = 1;
    /// 0 fully two-dimensional .. 1 fully placed in the world.
    float spatialBlend = 0;
    /// 0 most important .. 256 least; decides who is cut when too many sounds play at once.
    int priority = 128;
    /// Scales the Doppler pitch shift of a spatial source; 0 none.
    float dopplerLevel = 1;
    /// World units within which a spatial source is heard at full volume.
    float minDistance = 1;
    /// World units past which it is no quieter.
    float maxDistance = 500;
};

class AudioSource : public Component, public AudioSourceDef {
public:
    /// What AddComponent<AudioSource>({...}) takes.
    using Definition = AudioSourceDef;

    AudioSource() = default;
    explicit AudioSource(const AudioSourceDef& def) : AudioSourceDef(def) {}

    /// Plays `clip` from its start, cutting what this source played before; nothing while
    /// the source or its object is off.
    void Play();
    /// Stops at once.
    void Stop();
    /// True from Play until the clip ended (never, for a loop) or Stop.
    [[nodiscard]] bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioModule;
    VoiceId voice_;
};

} // namespace platform
