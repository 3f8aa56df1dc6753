#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {

// Points SDL's audio at a driver by name for one test, and back after.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

AudioClipPtr Tone(float seconds, float amplitude) {
    std::vector<float> s(static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / AudioClip::kSampleRate);
    return AudioClip::Make("Tone", std::move(s));
}

} // namespace

TEST(AudioDevice, WithoutADeviceOneWarningAndTheGamePlaysSilentKeepingItsSources) {
    Log::SetEcho(false);
    Log::Clear();
    AudioDriver driver("no-such-driver");
    Engine engine;
    auto& audio = engine.AddModule(AudioModule::OpenDevice());
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains("no audio device (", LogLevel::Warning));
    EXPECT_TRUE(Log::Contains("): the game plays silent", LogLevel::Warning));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);

    engine.scenes().Add("Empty", [](Scene&) {});
    engine.Start(0);
    auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>({.clip = Tone(0.1f, 0.5f)});
    EXPECT_TRUE(source.isPlaying());
    engine.RunFor(0.15);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.played().size(), 1u);
}

// The real path, through SDL's disk driver, which writes what the device would have played.
TEST(AudioDevice, TheDeviceSoundsWhatSourcesPlayAndFollowsTheWindowsFocus) {
    Log::SetEcho(false);
    const auto file = std::filesystem::temp_directory_path() /
                      ("mowhouse-disk-audio-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    AudioDriver driver("disk");
    {
        Engine engine;
        auto& audio = engine.AddModule(AudioModule::OpenDevice());
        if (!audio.hasDevice()) GTEST_SKIP() << "this SDL has no disk audio driver";
        engine.scenes().Add("Empty", [](Scene&) {});
        engine.Start(0);
        // The window's focus reaches the sound without the window code knowing of it.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        for (const auto& [event, focused] :
             {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, false}, std::pair{SDL_WINDOWEVENT_FOCUS_GAINED, true}}) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = static_cast<Uint8>(event);
            SDL_PushEvent(&e);
            EXPECT_EQ(audio.focused(), focused);
        }
        SDL_QuitSubSystem(SDL_INIT_EVENTS);

        auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>({.clip = Tone(0.2f, 0.5f)});
        ASSERT_TRUE(source.isPlaying());
        // The disk driver plays in real time; wait for the tone to have gone through it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (source.isPlaying() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(source.isPlaying());
    }
    unsetenv("SDL_DISKAUDIOFILE");

    std::vector<float> samples;
    {
        std::ifstream raw(file, std::ios::binary);
        raw.seekg(0, std::ios::end);
        samples.resize(static_cast<std::size_t>(raw.tellg()) / sizeof(float));
        raw.seekg(0);
        raw.read(reinterpret_cast<char*>(samples.data()),
                 static_cast<std::streamsize>(samples.size() * sizeof(float)));
    }
    std::filesystem::remove(file);
    ASSERT_GE(samples.size(), static_cast<std::size_t>(2 * 0.2f * AudioClip::kSampleRate));
    float peak = 0;
    int loud = 0;
    for (float v : samples) {
        peak = std::max(peak, std::abs(v));
        if (std::abs(v) > 0.25f) ++loud;
    }
    EXPECT_NEAR(peak, 0.5f, 0.01f) << "the tone at its own level: neither lost nor clipped";
    // Two thirds of a sine's samples lie above half its peak: at least three quarters of the
    // 0.2 s came through (the device may close before it writes its last buffer).
    EXPECT_GT(loud, static_cast<int>(0.5f * 2 * 0.2f * AudioClip::kSampleRate));
}
