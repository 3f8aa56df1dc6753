/*
 * Adds the playing channels of a fixed set into a stereo buffer. Start claims a channel and
 * returns an id, which Stop, Change and IsPlaying look up through Find. Mix moves each voice's
 * position on as it reads the clip, then Limit scales the sum with a gain carried over from buffer
 * to buffer. While muted, Mix goes through Advance instead, so voices keep their timing.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

// At least one channel exists, so the search in Start always ends with a candidate.
AudioMixer::AudioMixer(int channels) : channels_(static_cast<std::size_t>(std::max(1, channels))) {}

// A free channel wins outright. If all are busy with priorities 10, 128 and 200, a new voice at
// 128 or 200 takes the channel at 200, while one at 201 is refused.
VoiceId AudioMixer::Start(AudioClipPtr clip, const VoiceSettings& settings) {
    if (!clip || clip->frames() == 0) return {};
    Channel* chosen = nullptr;
    for (Channel& c : channels_) {
        if (!c.playing) {
            chosen = &c;
            break;
        }
        // Least important first; among equals the oldest, whose sound has had its say.
        if (!chosen || c.settings.priority > chosen->settings.priority ||
            (c.settings.priority == chosen->settings.priority && c.started < chosen->started)) {
            chosen = &c;
        }
    }
    if (chosen->playing && chosen->settings.priority < settings.priority) return {};
    chosen->clip = std::move(clip);
    chosen->settings = settings;
    chosen->position = 0;
    chosen->playing = true;
    chosen->started = ++starts_;
    // Makes ids of the channel's previous voice stale, so a late Stop or Change cannot touch the
    // new one.
    ++chosen->generation;
    return {static_cast<int>(chosen - channels_.data()), chosen->generation};
}

// The range check turns away the empty id's -1. A voice that ended and one that was replaced both
// give null.
AudioMixer::Channel* AudioMixer::Find(VoiceId id) noexcept {
    if (id.channel < 0 || id.channel >= static_cast<int>(channels_.size())) return nullptr;
    Channel& c = channels_[static_cast<std::size_t>(id.channel)];
    return c.generation == id.generation && c.playing ? &c : nullptr;
}

const AudioMixer::Channel* AudioMixer::Find(VoiceId id) const noexcept {
    return const_cast<AudioMixer*>(this)->Find(id);
}

void AudioMixer::Stop(VoiceId id) {
    if (Channel* c = Find(id)) {
        c->playing = false;
        c->clip.reset();
    }
}

void AudioMixer::Change(VoiceId id, float gain, float pan, float pitch) {
    if (Channel* c = Find(id)) {
        c->settings.gain = gain;
        // Pan stays in the range the side gains in Mix expect, and the pitch floor keeps a voice
        // moving forward.
        c->settings.pan = std::clamp(pan, -1.0f, 1.0f);
        c->settings.pitch = std::max(pitch, 0.01f);
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const noexcept { return Find(id) != nullptr; }

int AudioMixer::playingCount() const noexcept {
    return static_cast<int>(
        std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.playing; }));
}

bool AudioMixer::Step(Channel& c, double frames) {
    const double length = c.clip->frames();
    c.position += frames * c.settings.pitch;
    if (c.position < length) return true;
    if (c.settings.loop) {
        // A step may span several lengths, hence fmod: in a clip of 100 frames, 95 plus 20 wraps
        // to 15.
        c.position = std::fmod(c.position, length);
        return true;
    }
    return false;
}

void AudioMixer::Advance(int frames) {
    for (Channel& c : channels_) {
        // The clip stays until the next Start or Stop: it must not be freed on the mixing thread.
        if (c.playing && !Step(c, frames)) c.playing = false;
    }
}

void AudioMixer::Mix(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    const int frames = static_cast<int>(stereo.size() / 2);
    if (muted()) {
        Advance(frames);
        return;
    }
    for (Channel& c : channels_) {
        if (!c.playing) continue;
        const std::span<const float> s = c.clip->samples();
        const int length = static_cast<int>(s.size());
        // Panning only turns down the far side: pan 0.5 gives left half the gain and right all of
        // it.
        const float left = c.settings.gain * std::min(1.0f, 1.0f - c.settings.pan);
        const float right = c.settings.gain * std::min(1.0f, 1.0f + c.settings.pan);
        const bool loop = c.settings.loop;
        int f = 0;
        if (c.settings.pitch == 1.0f && c.position == std::floor(c.position)) {
            // Most effects play at their own pitch: whole frames, no interpolation.
            int at = static_cast<int>(c.position);
            while (f < frames) {
                // Copies up to the end of the buffer or of the clip, whichever is nearer. A loop
                // of 300 frames at 200, filling 512, runs 100, 300 and 112 frames and stops at
                // 112.
                const int run = std::min(frames - f, length - at);
                for (int i = 0; i < run; ++i) {
                    stereo[2 * (f + i)] += s[at + i] * left;
                    stereo[2 * (f + i) + 1] += s[at + i] * right;
                }
                f += run;
                at += run;
                // Still inside the clip means the buffer is full. A clip that ends exactly with
                // the buffer goes on to stop or rewind now.
                if (at < length) break;
                if (!loop) {
                    c.playing = false;
                    break;
                }
                at = 0;
            }
            c.position = at;
            continue;
        }
        const double step = c.settings.pitch;
        double at = c.position;
        for (; f < frames; ++f) {
            if (at >= length) {
                if (!loop) {
                    c.playing = false;
                    break;
                }
                at = std::fmod(at, length);
            }
            const int i = static_cast<int>(at);
            const float t = static_cast<float>(at - i);
            // Past the last frame a loop blends into its first frame and a one-shot into silence.
            // At 2.25, between samples 0.4 and 0.8, the result is 0.5.
            const float next = i + 1 < length ? s[i + 1] : (loop ? s[0] : 0.0f);
            const float v = s[i] + (next - s[i]) * t;
            stereo[2 * f] += v * left;
            stereo[2 * f + 1] += v * right;
            at += step;
        }
        c.position = at;
    }
    Limit(stereo, frames);
}

void AudioMixer::Limit(std::span<float> stereo, int frames) {
    // Several loud effects at once would go past full scale and crackle. The gain drops at
    // once to what keeps this buffer under the ceiling and climbs back by 6 dB each tenth of
    // a second, so no sample is ever clipped and a lone effect plays at its own level again.
    constexpr float kCeiling = 0.98f;
    float peak = 0;
    for (const float v : stereo)
        peak = std::max(peak, std::abs(v));
    // The gain doubles over 4410 frames, up to 1.
    float next = std::min(1.0f, limiterGain_ * std::exp2(frames / (0.1f * AudioClip::kSampleRate)));
    // A peak of 1.96 at gain 1 brings the gain to 0.5. A silent buffer never gets here, so the
    // division has a nonzero peak.
    if (peak * next > kCeiling) next = kCeiling / peak;
    // Taking the smaller gain makes a drop apply from the first frame, while a rise ramps across
    // the buffer. The ramp never exceeds next, which keeps every sample under the ceiling, and it
    // ends on next, where the following buffer carries on.
    const float from = std::min(limiterGain_, next);
    if (from < 1.0f || next < 1.0f) {
        const float slope = frames > 0 ? (next - from) / static_cast<float>(frames) : 0.0f;
        for (int f = 0; f < frames; ++f) {
            const float g = from + slope * static_cast<float>(f + 1);
            stereo[2 * f] *= g;
            stereo[2 * f + 1] *= g;
        }
    }
    limiterGain_ = next;
}

} // namespace platform
