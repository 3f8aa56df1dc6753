#include "content/audio/GeneratedSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

using platform::AudioClip;

namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

int Frames(float seconds) { return static_cast<int>(seconds * kRate); }

// The same noise on every run, so the sounds never change between builds.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float operator()() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A two-pole resonator: rings at `frequency` for about `decay` seconds when struck.
class Resonator {
public:
    Resonator(float frequency, float decay) {
        const float r = std::exp(-1.0f / (decay * kRate));
        a1_ = 2 * r * std::cos(kTau * frequency / kRate);
        a2_ = -r * r;
        gain_ = 1 - r;
    }
    float operator()(float in) {
        const float y = gain_ * in + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float a1_, a2_, gain_, y1_ = 0, y2_ = 0;
};

float Decay(float t, float time) { return std::exp(-t / time); }

// Scales to `peak` and softens the first and last milliseconds, so no clip starts or ends
// with a click.
std::vector<float> Finish(std::vector<float> s, float peak, float edgeSeconds = 0.002f) {
    float top = 0;
    for (float v : s)
        top = std::max(top, std::abs(v));
    if (top > 0) {
        for (float& v : s)
            v *= peak / top;
    }
    const int edge = std::min<int>(Frames(edgeSeconds), static_cast<int>(s.size()) / 2);
    for (int i = 0; i < edge; ++i) {
        const float g = static_cast<float>(i) / edge;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    return s;
}

std::vector<float> WoodKnock() {
    std::vector<float> s(Frames(0.18f));
    Noise noise(11);
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const float t = i / kRate;
        // A hollow board: a low body and two quick, brighter modes, plus the strike itself.
        s[i] = 0.9f * std::sin(kTau * 190 * t) * Decay(t, 0.045f) +
               0.5f * std::sin(kTau * 440 * t) * Decay(t, 0.025f) +
               0.3f * std::sin(kTau * 1020 * t) * Decay(t, 0.012f) + 0.4f * noise() * Decay(t, 0.003f);
    }
    return Finish(std::move(s), 0.5f);
}

std::vector<float> ThudAndScrape() {
    std::vector<float> s(Frames(0.42f));
    Noise noise(23);
    Resonator grit(2600, 0.004f), rasp(1400, 0.006f);
    float low = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const float t = i / kRate;
        // The block sets down: a falling low note under a muffled bump.
        const float pitch = 60 + 50 * Decay(t, 0.03f);
        const float n = noise();
        low += 0.05f * (n - low);
        float v = std::sin(kTau * pitch * t) * Decay(t, 0.08f) + 1.5f * low * Decay(t, 0.04f);
        // Then the trowel draws across it, rough and wavering.
        if (t > 0.1f) {
            const float u = (t - 0.1f) / 0.3f;
            const float shape = std::sin(std::numbers::pi_v<float> * std::min(u, 1.0f));
            const float waver = 0.7f + 0.3f * std::sin(kTau * 17 * t);
            v += 2.2f * (grit(n) + rasp(n)) * shape * waver;
        }
        s[i] = v;
    }
    return Finish(std::move(s), 0.5f);
}

std::vector<float> SoftPop() {
    std::vector<float> s(Frames(0.12f));
    float phase = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const float t = i / kRate;
        // A bubble's pop: a quick fall in pitch, round and short.
        phase += kTau * (240 + 420 * Decay(t, 0.012f)) / kRate;
        s[i] = std::sin(phase) * std::min(1.0f, t / 0.003f) * Decay(t, 0.03f);
    }
    return Finish(std::move(s), 0.45f);
}

std::vector<float> Creak() {
    std::vector<float> s(Frames(0.65f));
    Noise noise(37);
    Resonator wood(880, 0.02f), hinge(1650, 0.012f);
    float phase = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const float t = i / kRate;
        // A hinge sticks and slips: a train of ticks whose rate wanders, ringing the door's wood.
        const float rate = 48 + 22 * std::sin(kTau * 1.3f * t) + 6 * noise();
        phase += rate / kRate;
        float tick = 0;
        if (phase >= 1) {
            phase -= 1;
            tick = 1;
        }
        const float shape = std::sin(std::numbers::pi_v<float> * t / 0.65f);
        s[i] = (wood(tick) + 0.6f * hinge(tick)) * shape;
    }
    return Finish(std::move(s), 0.4f, 0.01f);
}

std::vector<float> Click() {
    std::vector<float> s(Frames(0.07f));
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const float t = i / kRate;
        // Two ticks, the latch and its release.
        float v = std::sin(kTau * 2100 * t) * Decay(t, 0.006f) +
                  0.5f * std::sin(kTau * 4900 * t) * Decay(t, 0.003f);
        if (t > 0.028f) v += 0.45f * std::sin(kTau * 1500 * (t - 0.028f)) * Decay(t - 0.028f, 0.005f);
        s[i] = v;
    }
    return Finish(std::move(s), 0.4f, 0.0005f);
}

std::vector<float> Coins() {
    std::vector<float> s(Frames(0.55f));
    Noise noise(53);
    // Coins land one after another, each ringing with its own metallic, unevenly spaced partials.
    for (const float at : {0.0f, 0.07f, 0.15f, 0.24f}) {
        const float detune = 1 + 0.04f * noise();
        const float partials[] = {2350, 3170, 4730, 6260};
        for (int i = Frames(at); i < static_cast<int>(s.size()); ++i) {
            const float t = (i - Frames(at)) / kRate;
            float v = 0;
            for (int p = 0; p < 4; ++p)
                v += std::sin(kTau * partials[p] * detune * t) * Decay(t, 0.09f / (1 + 0.5f * p)) / (1 + p);
            s[i] += v * std::min(1.0f, t / 0.001f);
        }
    }
    return Finish(std::move(s), 0.35f, 0.01f);
}

std::vector<float> Fanfare() {
    std::vector<float> s(Frames(1.35f));
    struct Note {
        float start, length, frequency;
    };
    // Up the major chord, then the octave held with a little vibrato.
    const Note notes[] = {
        {0.0f, 0.16f, 523.25f}, {0.15f, 0.16f, 659.25f}, {0.30f, 0.16f, 783.99f}, {0.45f, 0.90f, 1046.5f}};
    for (const Note& n : notes) {
        for (int i = Frames(n.start); i < std::min<int>(Frames(n.start + n.length), s.size()); ++i) {
            const float t = i / kRate - n.start;
            const float vibrato = n.length > 0.5f ? 1 + 0.004f * std::sin(kTau * 5.5f * t) : 1.0f;
            float v = 0;
            // A brassy tone: every harmonic, softer as it goes up.
            for (int h = 1; h <= 6; ++h)
                v += std::sin(kTau * n.frequency * vibrato * h * t) / static_cast<float>(h * h);
            const float attack = std::min(1.0f, t / 0.015f);
            const float release = std::min(1.0f, (n.length - t) / 0.06f);
            s[i] += v * attack * release * (0.8f + 0.2f * Decay(t, 0.1f));
        }
    }
    return Finish(std::move(s), 0.5f);
}

std::vector<float> MowerHum() {
    // One second of whole cycles of everything in it (100 Hz, its harmonics, the 25 Hz firing
    // and the 4 Hz wobble), so the loop joins without a seam.
    std::vector<float> s(Frames(1.0f));
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const float t = i / kRate;
        float v = 0;
        const float harmonics[] = {1.0f, 0.6f, 0.35f, 0.2f, 0.1f};
        for (int h = 0; h < 5; ++h)
            v += harmonics[h] * std::sin(kTau * 100 * (h + 1) * t);
        const float firing = 1 - 0.3f * (0.5f + 0.5f * std::sin(kTau * 25 * t));
        const float wobble = 1 - 0.08f * std::sin(kTau * 4 * t);
        s[i] = v * firing * wobble;
    }
    return Finish(std::move(s), 0.3f, 0);
}

} // namespace

GeneratedSounds GeneratedSounds::Make() {
    return {.wood = AudioClip::Make("Wood", WoodKnock()),
            .wall = AudioClip::Make("Wall", ThudAndScrape()),
            .furniture = AudioClip::Make("Furniture", SoftPop()),
            .door = AudioClip::Make("Door", Creak()),
            .take = AudioClip::Make("Take", Click()),
            .coins = AudioClip::Make("Coins", Coins()),
            .win = AudioClip::Make("Win", Fanfare()),
            .mowerHum = AudioClip::Make("MowerHum", MowerHum())};
}

const GeneratedSounds& GeneratedSounds::Get() {
    static const GeneratedSounds sounds = Make();
    return sounds;
}
