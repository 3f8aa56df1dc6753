/*
 * Sends the named play calls and the back button through one gate, PlaySound, which drops requests
 * that come too soon and otherwise steps round a ring of sources. Awake settles which manager is
 * live, Start builds the ring for that one, and FixedUpdate advances the clock that PlaySound
 * reads and clears.
 */
#include "_Managers/AudioManager.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void AudioManager::Awake() {
    // A second manager leaves instance untouched; Start compares again so that the one being
    // destroyed builds no ring.
    if (instance && instance.get() != this) {
        platform::Destroy(object());
        return;
    }
    instance = this;
}

void AudioManager::Start() {
    if (instance.get() != this) return; // on its way out
    audioSourcePool.clear();
    // A scene that asks for no sources still gets one: the ring must have a place to play.
    const int size = std::max(1, poolSize);
    for (int i = 0; i < size; ++i) {
        auto& holder = object().AddChild(platform::Format::Fill("PooledAudioSource_{0}", i));
        audioSourcePool.emplace_back(&holder.AddComponent<platform::AudioSource>({.clip = nullptr,
                                                                                  .playOnAwake = false,
                                                                                  .volume = 1,
                                                                                  .spatialBlend = 0,
                                                                                  .priority = 128,
                                                                                  .dopplerLevel = 0}));
    }
    // Writes the clamped size back, so a poolSize of 0 or -3 reads as 1 from here on.
    poolSize = size;
}

void AudioManager::FixedUpdate() {
    // Comes before the time is added, so a press is judged by the window as the previous step left
    // it.
    if (platform::Input::GetKeyUp("Escape")) PlaySound(woodClip);
    // Five 0.02 s steps sum to 0.09999999 here, so the window reopens on the sixth.
    sortTime += platform::Time::fixedDeltaTime;
}

void AudioManager::PlayWoodAudio() { PlaySound(woodClip); }
void AudioManager::PlayWallAudio() { PlaySound(wallClip); }
void AudioManager::PlayFurnitureAudio() { PlaySound(furnitureClip); }
void AudioManager::PlayDoorAudio() { PlaySound(doorClip); }
void AudioManager::PlayWinAudio() { PlaySound(winClip); }
void AudioManager::PlayTakeAudio() { PlaySound(takeClip); }
void AudioManager::PlayCoinAudio() { PlaySound(coinClip); }

void AudioManager::PlaySound(const platform::AudioClipPtr& clip) {
    // sortTime begins at 0, so requests in the first 0.1 s of physics time are dropped too.
    if (sortTime < 0.1f) return;
    sortTime = 0;
    if (!clip) {
        platform::Log::Debug("AAAAAAAAA");
        return;
    }
    // Before the ring exists (a call from another Start) there is nowhere to play.
    if (audioSourcePool.empty()) return;
    // currentIndex is a public field, so it is brought into range before use: 12 with ten sources
    // becomes 2.
    currentIndex %= static_cast<int>(audioSourcePool.size());
    platform::AudioSource& source = *audioSourcePool[static_cast<std::size_t>(currentIndex)];
    source.Stop();
    source.clip = clip;
    source.Play();
    // One retry only. Its result is not checked, and the ring moves on either way.
    if (!source.isPlaying()) {
        platform::Log::Warning("AudioSource ilk sesi çalmadı. Tekrar başlatılıyor.");
        source.Play();
    }
    // With ten sources, index 9 is followed by 0.
    currentIndex = (currentIndex + 1) % static_cast<int>(audioSourcePool.size());
}
