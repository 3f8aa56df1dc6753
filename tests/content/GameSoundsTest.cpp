// The game scene's sound and effects: generated clips that are short, audible and clear of
// clipping; the managers wired with them; the mower humming only while the character mows;
// the smoke puff the pool hands out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/ObjectPooler.h"
#include "_Managers/AudioManager.h"
#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "content/audio/GeneratedSounds.h"
#include "content/audio/MowerHum.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ParticleSystem.h"

using platform::AudioClip;

// Measures each one-shot clip sample by sample. The mower hum is left out because it loops and is
// judged by its seam in the next test.
TEST(GeneratedSounds, EachIsShortAudibleAndClearOfClippingWithQuietEdges) {
    const GeneratedSounds sounds = GeneratedSounds::Make();
    struct Case {
        // Only a reference to the pointer inside `sounds`, which therefore has to outlive the list
        // of cases.
        const platform::AudioClipPtr& clip;
        // Upper limit for the clip's length in seconds; the lower limit of 0.03 is the same for
        // all.
        float longest;
    };
    for (const Case c : {Case{sounds.wood, 0.3f}, Case{sounds.wall, 0.5f}, Case{sounds.furniture, 0.2f},
                         Case{sounds.door, 0.8f}, Case{sounds.take, 0.1f}, Case{sounds.coins, 0.6f},
                         Case{sounds.win, 1.5f}}) {
        ASSERT_TRUE(c.clip);
        const auto s = c.clip->samples();
        const std::string name = c.clip->name();
        EXPECT_GT(c.clip->length(), 0.03f) << name;
        EXPECT_LE(c.clip->length(), c.longest) << name;
        float peak = 0, energy = 0;
        for (float v : s) {
            peak = std::max(peak, std::abs(v));
            // Sum of squares, turned into a root mean square below. A single sample of 0.5 among
            // 4000 silent ones gives sqrt(0.25 / 4000), about 0.008, and fails the 0.02 limit
            // although its peak is loud enough.
            energy += v * v;
        }
        EXPECT_GE(peak, 0.3f) << name << " is heard";
        EXPECT_LE(peak, 0.5f) << name << " leaves room for others";
        EXPECT_GT(std::sqrt(energy / s.size()), 0.02f) << name << " is more than a tick";
        // The edge limit is at least 300 times below the 0.3 peak demanded above, so the clip
        // comes in and goes out practically at silence.
        EXPECT_LT(std::abs(s.front()), 1e-3f) << name << " starts without a click";
        EXPECT_LT(std::abs(s.back()), 1e-3f) << name << " ends without a click";
    }
    // Compares pointers: a Get that built a new set on every call would return two different
    // clips.
    EXPECT_EQ(GeneratedSounds::Get().wood, GeneratedSounds::Get().wood) << "made once, shared";
}

TEST(GeneratedSounds, TheMowerHumLoopsWithoutASeam) {
    // Held by value, because the set that Make returns is gone at the end of this statement.
    const platform::AudioClipPtr hum = GeneratedSounds::Make().mowerHum;
    const auto s = hum->samples();
    ASSERT_GT(s.size(), 1000u);
    // Across the join the wave moves on no more than it does between any two neighbours.
    float steepest = 0;
    // Starts at 1 because each step looks back at its predecessor; the size check above keeps the
    // range from being empty.
    for (std::size_t i = 1; i < s.size(); ++i)
        steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
    // In a loop the last sample is followed by the first. If the largest step inside were 0.05,
    // ends of 0.01 and 0.04 would pass and ends of -0.1 and 0.1 would be heard as a jump.
    EXPECT_LE(std::abs(s.front() - s.back()), steepest);
}

namespace {

// Starts the first game scene with the standard modules, so that audio, input and particles run,
// and lets one frame pass before each test.
class GameSoundsScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        EventManager::ClearAll();
        // The modules go in before Start so that they are there when the scene comes up. The input
        // pointer is borrowed and used only while the fixture's engine lives.
        input = &platform::AddStandardModules(engine).input;
        AddBuildScenes(engine.scenes());
        engine.Start(2);
        engine.Frame();
    }
    void TearDown() override { EventManager::ClearAll(); }

    // Counts how often the hum was started since the audio module began recording, not whether it
    // sounds now. A hum restarted on each frame would show up here as a large number.
    [[nodiscard]] int HumPlays() const {
        const auto& played = engine.FindModule<platform::AudioModule>()->played();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(),
                          [](const platform::PlayRecord& r) { return r.clip == "MowerHum"; }));
    }

    platform::Engine engine;
    platform::InputSystem* input = nullptr;
};

} // namespace

TEST_F(GameSoundsScene, TheManagersHoldTheGeneratedClipsAndTheSmokePool) {
    ASSERT_TRUE(AudioManager::instance);
    const AudioManager& audio = *AudioManager::instance;
    const GeneratedSounds& sounds = GeneratedSounds::Get();
    // These compare pointers, so the managers must hold the very clips of the shared set; an
    // identical clip generated separately would fail.
    EXPECT_EQ(audio.woodClip, sounds.wood);
    EXPECT_EQ(audio.wallClip, sounds.wall);
    EXPECT_EQ(audio.furnitureClip, sounds.furniture);
    EXPECT_EQ(audio.doorClip, sounds.door);
    EXPECT_EQ(audio.takeClip, sounds.take);
    EXPECT_EQ(audio.winClip, sounds.win);
    EXPECT_EQ(audio.coinClip, sounds.coins);
    EXPECT_EQ(audio.audioSourcePool.size(), 10u);

    ASSERT_TRUE(ObjectPooler::Instance);
    // Asserted first because `at` throws on a missing key.
    ASSERT_EQ(ObjectPooler::Instance->poolDictionary.count("Smoke"), 1u);
    EXPECT_GE(ObjectPooler::Instance->poolDictionary.at("Smoke").size(), 3u);
}

TEST_F(GameSoundsScene, ASmokePuffIsAWhiteBurstThatRisesAndIsGoneInSixTenths) {
    platform::SceneObject* puff =
        ObjectPooler::Instance->SpawnFromPool("Smoke", {1, 0, 2}, platform::Quaternion(1, 0, 0, 0));
    ASSERT_NE(puff, nullptr);
    puff->GetComponent<platform::ParticleSystem>()->Play();
    // Mid-life of the puff. With the 0.35 s further down the total is 0.65 s, just past the six
    // tenths it may last.
    engine.RunFor(0.3);
    const auto systems = puff->GetComponentsInChildren<platform::ParticleSystem>();
    int particles = 0;
    for (const auto* system : systems) {
        for (const platform::Particle& p : system->particles()) {
            ++particles;
            EXPECT_GT(p.position.y, 0.1f) << "risen from where it was set down";
            EXPECT_EQ(p.color.r, 1.0f);
            EXPECT_EQ(p.color.g, 1.0f);
            EXPECT_EQ(p.color.b, 1.0f);
        }
    }
    // Without this count the loops above would pass on a puff that emitted nothing.
    EXPECT_GE(particles, 8);
    engine.RunFor(0.35);
    for (const auto* system : systems)
        EXPECT_FALSE(system->isAlive());
}

TEST_F(GameSoundsScene, TheMowerHumsWhileTheCharacterMowsAndFallsSilentWhenItStops) {
    auto* hum = platform::FindObjectOfType<MowerHum>();
    ASSERT_NE(hum, nullptr);
    // Standing still first gives the silent baseline, and since the play count covers this time as
    // well, a hum started here would spoil the count of one below.
    engine.RunFor(2.5);
    EXPECT_FALSE(hum->source->isPlaying()) << "standing at the gate";

    // The walk-and-mow thumb: down low, pushed up, into the lawn.
    input->QueuePointerDown(0.5f, 0.8f);
    // Time between the press and the move lets the input see them in separate frames. Going from
    // 0.8 to 0.7 is upward, as y grows down the screen.
    engine.RunFor(0.1);
    input->QueuePointerMove(0.5f, 0.7f);
    bool humWhileMowing = false;
    // Stops at the first frame that satisfies all three conditions and gives up after 300.
    for (int frame = 0; frame < 300 && !humWhileMowing; ++frame) {
        engine.Frame();
        // Cutting and playing are not enough: the volume must have risen as well, so a hum started
        // but still inaudible does not count.
        humWhileMowing = hum->IsCutting() && hum->source->isPlaying() && hum->source->volume > 0.3f;
    }
    EXPECT_TRUE(humWhileMowing) << "walking into the grass with the mower out";
    EXPECT_EQ(HumPlays(), 1) << "one loop, not one a frame";

    input->QueuePointerUp();
    engine.RunFor(0.5);
    EXPECT_FALSE(hum->IsCutting());
    EXPECT_FALSE(hum->source->isPlaying()) << "faded out and stopped";
}
