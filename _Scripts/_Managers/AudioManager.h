#pragma once
// AudioManager: the game's short sound effects, through a ring of two-dimensional sources made
// once before the first frame. A request less than 0.1 s of physics time after the last
// accepted one is dropped, so a burst of events makes one sound instead of a stack of them;
// the ring cuts its oldest sound when it comes round to that source again.
//
// Gameplay reaches it through `instance`; with none, callers do nothing. The mower's hum is
// not played here: it is a loop of its own on the character (content/audio).

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
}

class AudioManager : public platform::Component {
public:
    /// The one live manager; a newcomer destroys its own object while this one lives.
    static inline platform::Ref<AudioManager> instance;

    /// Floor piece laid (also the back button).
    platform::AudioClipPtr woodClip;
    /// Item taken.
    platform::AudioClipPtr takeClip;
    /// Furniture placed.
    platform::AudioClipPtr furnitureClip;
    /// Wall piece built.
    platform::AudioClipPtr wallClip;
    /// Door hit.
    platform::AudioClipPtr doorClip;
    /// Level won.
    platform::AudioClipPtr winClip;
    /// Money paid in at the bank or a market.
    platform::AudioClipPtr coinClip;
    /// Sources in the ring, at least 1; read once, when the ring is made.
    int poolSize = 10;
    /// The ring, in creation order.
    std::vector<platform::Ref<platform::AudioSource>> audioSourcePool;
    /// A source the scene may bind; no operation reads it.
    platform::Ref<platform::AudioSource> audio22;
    /// Ring position of the next source to use.
    int currentIndex = 0;
    /// Physics time since the last accepted request, seconds, summed in single precision.
    float sortTime = 0;

    void Awake() override;
    /// Makes the ring: "PooledAudioSource_0" … under this object.
    void Start() override;
    /// The back button plays the wood clip; then the 0.1 s window moves on by one step.
    void FixedUpdate() override;

    /// Plays `woodClip`.
    void PlayWoodAudio();
    /// Plays `wallClip`.
    void PlayWallAudio();
    /// Plays `furnitureClip`.
    void PlayFurnitureAudio();
    /// Plays `doorClip`.
    void PlayDoorAudio();
    /// Plays `winClip`.
    void PlayWinAudio();
    /// Plays `takeClip`.
    void PlayTakeAudio();
    /// Plays `coinClip`.
    void PlayCoinAudio();
    /// The common play step: dropped within 0.1 s of the last accepted request; a missing clip
    /// is logged and still counts as accepted; else the next source of the ring plays `clip`.
    void PlaySound(const platform::AudioClipPtr& clip);
};
