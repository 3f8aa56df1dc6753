/*
 * Plays scene sources through the mixer and keeps their gain, pan and pitch in step with the
 * scene. Play starts a voice and lists it; Render then drops finished entries and sends the rest
 * new settings from SettingsOf. With a device open, calls that touch the voices hold Lock, because
 * mixing happens on the audio thread. Without one, ReadInput moves the voices on by game time, so
 * sounds still end.
 */
#include "platform/audio/AudioModule.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/detail/SdlAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {
// World units per second; what the Doppler shift compares speeds against.
constexpr float kSpeedOfSound = 343;
} // namespace

// Holds the device's lock for a scope. With no device there is no audio thread to keep out, and it
// does nothing.
class AudioModule::Lock {
public:
    explicit Lock(const AudioModule& module) : device_(module.device_.get()) {
        if (device_) device_->Lock();
    }
    ~Lock() {
        if (device_) device_->Unlock();
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SdlAudioDevice* device_;
};

AudioModule::AudioModule() { current_ = this; }

AudioModule::~AudioModule() {
    device_.reset(); // the audio thread stops before the mixer goes
    // A newer module may have taken over as the current one; it must not be cleared by an older
    // one going away.
    if (current_ == this) current_ = nullptr;
}

std::unique_ptr<AudioModule> AudioModule::OpenDevice() {
    auto module = std::make_unique<AudioModule>();
    std::string why;
    // The callback keeps this raw pointer. It stays good when the unique_ptr is returned, as the
    // module itself does not move.
    AudioModule* self = module.get();
    module->device_ = SdlAudioDevice::Open(
        module->mixer_, [self](bool focused) { self->SetFocused(focused); }, why);
    if (module->device_) {
        Log::Debug("sound: " + module->device_->description());
    } else {
        Log::Warning("no audio device (" + why + "): the game plays silent");
    }
    return module;
}

int AudioModule::playingCount() const {
    Lock lock(*this);
    return mixer_.playingCount();
}

void AudioModule::MixInto(std::span<float> stereo) {
    // The device draws from the same mixer, so mixing here too would use up its frames; the buffer
    // is left as it was.
    if (device_) return;
    mixer_.Mix(stereo);
}

// Takes no lock: the muted flag is atomic.
void AudioModule::SetFocused(bool focused) noexcept { mixer_.SetMuted(!focused); }

void AudioModule::Play(AudioSource& source) {
    Playing playing{.source = &source, .voice = {}, .lastPosition = source.transform().position()};
    // A delta of 0 leaves out the Doppler shift, as there is no earlier position to measure from.
    const VoiceSettings settings = SettingsOf(source, playing, 0);
    {
        Lock lock(*this);
        playing.voice = mixer_.Start(source.clip, settings);
    }
    source.voice_ = playing.voice;
    // A null or empty clip also gives an empty voice, so the clip can be dereferenced below.
    if (!playing.voice) return; // every channel holds a more important sound
    playing_.push_back(std::move(playing));
    played_.push_back({Time::timeAsDouble, source.object().Path(), source.clip->name()});
    if (played_.size() > kPlayedKept) played_.pop_front();
}

void AudioModule::Stop(AudioSource& source) {
    if (!source.voice_) return;
    {
        Lock lock(*this);
        mixer_.Stop(source.voice_);
    }
    // Makes a second Stop do nothing. The entry in playing_ no longer matches the source, and the
    // next Render removes it.
    source.voice_ = {};
}

bool AudioModule::IsPlaying(const AudioSource& source) const {
    if (!source.voice_) return false;
    Lock lock(*this);
    return mixer_.IsPlaying(source.voice_);
}

void AudioModule::ReadInput() {
    if (device_) return;
    // Fractions of a frame carry over so that rounding does not slow the sounds: at 144 fps a step
    // is 306.25 frames, so 306 are played and about every fourth step plays 307.
    silentCarry_ += static_cast<double>(Time::deltaTime) * AudioClip::kSampleRate;
    const int frames = static_cast<int>(silentCarry_);
    silentCarry_ -= frames;
    if (frames > 0) mixer_.Advance(frames);
}

VoiceSettings AudioModule::SettingsOf(const AudioSource& source, Playing& playing, float deltaTime) const {
    VoiceSettings settings{.gain = std::clamp(source.volume, 0.0f, 1.0f),
                           .pitch = std::max(source.pitch, 0.01f),
                           .loop = source.loop,
                           .priority = std::clamp(source.priority, 0, 256)};
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    const Vector3 position = source.transform().position();
    const Camera* camera = Camera::main();
    if (blend > 0 && camera) {
        const Transform& listener = camera->transform();
        const Vector3 offset = position - listener.position();
        const float distance = glm::length(offset);
        const float minDistance = std::max(source.minDistance, 0.01f);
        // The upper bound is raised to minDistance if need be, since clamp requires ordered
        // bounds. Beyond maxDistance the sound gets no quieter.
        const float clamped = std::clamp(distance, minDistance, std::max(source.maxDistance, minDistance));
        // The inverse-distance rolloff: half as loud at twice the near distance.
        const float rolloff = minDistance / clamped;
        const float side = distance > 1e-4f ? glm::dot(offset / distance, listener.right()) : 0.0f;
        // With a near distance of 1, a source 4 away has rolloff 0.25; a blend of 0.5 goes halfway
        // there, giving 0.625.
        settings.gain *= 1 + (rolloff - 1) * blend;
        settings.pan = side * blend;
        if (source.dopplerLevel > 0 && deltaTime > 0 && distance > 1e-4f) {
            // Closing speed along the line between them, from how both moved since the last frame.
            const Vector3 toListener = -offset / distance;
            const float sourceSpeed = glm::dot(position - playing.lastPosition, toListener) / deltaTime;
            const float listenerSpeed =
                glm::dot(listener.position() - lastListener_, -toListener) / deltaTime;
            // Holding speeds to half that of sound keeps the divisor well above zero, so an object
            // that jumps across the scene shifts by a factor of 3 at most. Closing at 34.3 on a
            // still listener gives about 1.11.
            const float limit = kSpeedOfSound * 0.5f;
            const float shift = (kSpeedOfSound + std::clamp(listenerSpeed, -limit, limit)) /
                                (kSpeedOfSound - std::clamp(sourceSpeed, -limit, limit));
            settings.pitch *= 1 + (shift - 1) * source.dopplerLevel * blend;
        }
    }
    // Updated even when the sound is not spatial, so a later Doppler shift measures one frame's
    // movement.
    playing.lastPosition = position;
    return settings;
}

void AudioModule::Render() {
    const float deltaTime = Time::deltaTime;
    Lock lock(*this);
    // The predicate also updates the voices it keeps. An entry goes when its source is gone, has
    // moved on to another voice, or its voice has ended; the source is tested first because the
    // other checks read it.
    std::erase_if(playing_, [&](Playing& p) {
        if (!p.source || p.source->voice_.generation != p.voice.generation ||
            p.source->voice_.channel != p.voice.channel || !mixer_.IsPlaying(p.voice)) {
            return true;
        }
        const VoiceSettings s = SettingsOf(*p.source, p, deltaTime);
        mixer_.Change(p.voice, s.gain, s.pan, s.pitch);
        return false;
    });
    // Must follow the loop, where SettingsOf still needs the listener's position from the previous
    // frame.
    if (const Camera* camera = Camera::main()) lastListener_ = camera->transform().position();
}

} // namespace platform
