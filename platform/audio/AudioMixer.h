#pragma once
// AudioMixer: the voices that sound now, mixed into interleaved stereo floats.
//
// A fixed number of channels; a voice asked for when all are busy takes the channel of the
// least important voice playing (the highest priority number, 0 being the most important)
// when that one is no more important than itself, else it is not heard. Ids carry the
// channel's generation, so an id whose voice ended or was replaced reads as not playing.
//
// Not thread-safe: the audio device mixes on its own thread, so whoever owns the device
// locks it around every call (AudioModule does). Only the muted flag may change from any
// thread. Clips are released on the calling side of Start and Stop, never while mixing.

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

struct VoiceId {
    int channel = -1;
    std::uint32_t generation = 0;
    [[nodiscard]] explicit operator bool() const noexcept { return channel >= 0; }
};

struct VoiceSettings {
    /// Linear gain, 0 silent.
    float gain = 1;
    /// -1 left only, 0 both sides at full gain, 1 right only.
    float pan = 0;
    /// Playback speed: 2 an octave up (and half as long).
    float pitch = 1;
    bool loop = false;
    /// 0 most important .. 256 least.
    int priority = 128;
};

class AudioMixer {
public:
    explicit AudioMixer(int channels = 32);

    /// Starts `clip` on a free channel (or one taken from a less important voice); an empty id
    /// when the clip is empty or every channel holds a more important voice.
    [[nodiscard]] VoiceId Start(AudioClipPtr clip, const VoiceSettings& settings);
    /// Ends the voice; nothing happens for an id that no longer plays.
    void Stop(VoiceId id);
    /// Changes gain, pan and pitch of a playing voice (loop and priority stay).
    void Change(VoiceId id, float gain, float pan, float pitch);
    [[nodiscard]] bool IsPlaying(VoiceId id) const noexcept;
    /// Voices sounding now.
    [[nodiscard]] int playingCount() const noexcept;

    /// Writes the next `stereo.size() / 2` frames, left then right, never past full scale: when
    /// many voices add up past it, the whole mix is turned down for a moment instead.
    void Mix(std::span<float> stereo);
    /// Moves every voice on by `frames` without producing sound (a silent back end, or muted).
    void Advance(int frames);

    /// While muted, Mix writes silence and the voices still move on. Safe from any thread.
    void SetMuted(bool muted) noexcept { muted_.store(muted, std::memory_order_relaxed); }
    [[nodiscard]] bool muted() const noexcept { return muted_.load(std::memory_order_relaxed); }

private:
    struct Channel {
        AudioClipPtr clip;
        VoiceSettings settings;
        double position = 0; // in frames of the clip
        std::uint32_t generation = 0;
        std::uint64_t started = 0; // order of starts, to take the oldest of equals
        bool playing = false;
    };
    [[nodiscard]] Channel* Find(VoiceId id) noexcept;
    [[nodiscard]] const Channel* Find(VoiceId id) const noexcept;
    /// Moves `c` on by `frames` at its pitch; false once a clip that does not loop ended.
    static bool Step(Channel& c, double frames);
    /// Keeps the mixed `stereo` under full scale.
    void Limit(std::span<float> stereo, int frames);

    std::vector<Channel> channels_;
    std::uint64_t starts_ = 0;
    float limiterGain_ = 1;
    std::atomic<bool> muted_{false};
};

} // namespace platform
