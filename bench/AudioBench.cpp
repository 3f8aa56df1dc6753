// Figure: the mixing cost of one second of audio (44,100 stereo frames, in the device's
// 512-frame buffers) with ten sources playing, the load the AudioManager's full ring puts on
// the audio thread. Measured about 400 us per second of audio (RelWithDebInfo, one core of the
// build machine): 0.04 % of a core. The baseline adds the same ten clips into the same buffers
// in a plain per-sample loop, the floor any mixer pays (about 460 us): the mixer's runs between
// clip ends make it no slower. Voices at a pitch other than 1 (Doppler) read between frames,
// about 1.1 ms, 2.8 times. Also: synthesising the game's clips at start, about 13 ms once.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/audio/GeneratedSounds.h"
#include "platform/audio/AudioMixer.h"

using namespace platform;

namespace {

constexpr int kVoices = 10;
constexpr int kBuffer = 512;
constexpr int kFramesPerSecond = AudioClip::kSampleRate;

std::vector<AudioClipPtr> TenClips() {
    const GeneratedSounds& s = GeneratedSounds::Get();
    return {s.wood, s.wall, s.furniture, s.door, s.take, s.coins, s.win, s.mowerHum, s.wood, s.coins};
}

void MixOneSecond(benchmark::State& state, float pitch) {
    AudioMixer mixer;
    for (const AudioClipPtr& clip : TenClips())
        (void)mixer.Start(clip, {.gain = 0.3f, .pitch = pitch, .loop = true});
    std::vector<float> buffer(2 * kBuffer);
    for (auto _ : state) {
        for (int done = 0; done < kFramesPerSecond; done += kBuffer) {
            mixer.Mix(buffer);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.counters["voices"] = mixer.playingCount();
}

} // namespace

static void BM_AudioMixOneSecondTenVoices(benchmark::State& state) { MixOneSecond(state, 1.0f); }
BENCHMARK(BM_AudioMixOneSecondTenVoices)->Unit(benchmark::kMicrosecond);

static void BM_AudioMixOneSecondTenPitchedVoices(benchmark::State& state) { MixOneSecond(state, 1.07f); }
BENCHMARK(BM_AudioMixOneSecondTenPitchedVoices)->Unit(benchmark::kMicrosecond);

static void BM_AudioSumOneSecondTenClipsBaseline(benchmark::State& state) {
    const std::vector<AudioClipPtr> clips = TenClips();
    std::vector<int> at(kVoices, 0);
    std::vector<float> buffer(2 * kBuffer);
    for (auto _ : state) {
        for (int done = 0; done < kFramesPerSecond; done += kBuffer) {
            std::fill(buffer.begin(), buffer.end(), 0.0f);
            for (int v = 0; v < kVoices; ++v) {
                const auto s = clips[static_cast<std::size_t>(v)]->samples();
                int& i = at[static_cast<std::size_t>(v)];
                const int length = static_cast<int>(s.size());
                for (int f = 0; f < kBuffer; ++f) {
                    buffer[2 * f] += 0.3f * s[i];
                    buffer[2 * f + 1] += 0.3f * s[i];
                    if (++i == length) i = 0;
                }
            }
            benchmark::DoNotOptimize(buffer.data());
        }
    }
}
BENCHMARK(BM_AudioSumOneSecondTenClipsBaseline)->Unit(benchmark::kMicrosecond);

static void BM_AudioSynthesiseTheGamesClips(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GeneratedSounds::Make());
}
BENCHMARK(BM_AudioSynthesiseTheGamesClips)->Unit(benchmark::kMillisecond);
