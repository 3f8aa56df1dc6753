#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioModule.h"

namespace platform {

void AudioSource::Play() {
    AudioModule* audio = AudioModule::Current();
    // As with any behaviour, a source on an inactive object does nothing.
    if (!audio || !isActiveAndEnabled()) return;
    audio->Stop(*this);
    audio->Play(*this);
}

void AudioSource::Stop() {
    if (AudioModule* audio = AudioModule::Current()) audio->Stop(*this);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    const AudioModule* audio = AudioModule::Current();
    return audio && audio->IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace platform
