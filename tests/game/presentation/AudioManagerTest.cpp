/*
 * Drives a ring of ten sound sources behind a 0.1 s rate limit, on an engine whose time moves only
 * when a test runs a frame. The fixture builds the scene, hands over six clips and steps past the
 * window, so the first request of a test can sound. A test then asks for sounds, steps frames, and
 * reads the audio module's record of what started, by clip or by source path. A request closes the
 * window, so two sounds in one test need enough steps between them.
 */
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "_Managers/AudioManager.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"

using namespace platform;

namespace {

AudioClipPtr Clip(std::string name, float seconds = 2) {
    return AudioClip::Make(
        std::move(name),
        std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.1f));
}

// A headless engine (input, silent sound) whose scene holds one AudioManager with six clips;
// frames are one physics step long, so the 0.1 s window counts in steps.
class AudioManagerWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        input = &engine.AddModule(std::make_unique<InputSystem>());
        audio = &engine.AddModule(std::make_unique<AudioModule>());
        engine.scenes().Add("Game", [this](Scene& scene) {
            manager = &scene.CreateObject("AudioManager").AddComponent<AudioManager>();
            manager->woodClip = Clip("Wood");
            manager->wallClip = Clip("Wall");
            manager->furnitureClip = Clip("Furniture");
            manager->doorClip = Clip("Door");
            manager->takeClip = Clip("Take");
            manager->winClip = Clip("Win");
        });
        engine.Start(0);
        Steps(6); // the window starts closed: sortTime begins at 0
    }

    // Each frame moves time by 0.02 s, so six give 0.12 s, enough to reopen the window.
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(0.02);
    }
    // Only "clip" selects clip names; another word gives source paths. The list runs from the
    // start of the engine in playing order and is not emptied by reading.
    [[nodiscard]] std::vector<std::string> Played(const std::string& what) const {
        std::vector<std::string> out;
        for (const PlayRecord& r : audio->played())
            out.push_back(what == "clip" ? r.clip : r.source);
        return out;
    }

    Engine engine;
    InputSystem* input = nullptr;
    AudioModule* audio = nullptr;
    AudioManager* manager = nullptr;
};

} // namespace

TEST_F(AudioManagerWorld, TheRingIsTenFlatSourcesUnderTheManagerThatWaitToBePlayed) {
    const Transform& root = manager->transform();
    ASSERT_EQ(root.childCount(), 10);
    ASSERT_EQ(manager->audioSourcePool.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(root.GetChild(i).object().name(), "PooledAudioSource_" + std::to_string(i));
        const AudioSource& s = *manager->audioSourcePool[static_cast<std::size_t>(i)];
        // The pool and the hierarchy must list the same ten objects in the same order; comparing
        // addresses catches a pool that merely has the right size.
        EXPECT_EQ(&s.object(), &root.GetChild(i).object());
        EXPECT_FALSE(s.playOnAwake);
        EXPECT_EQ(s.spatialBlend, 0);
        EXPECT_EQ(s.priority, 128);
        EXPECT_EQ(s.dopplerLevel, 0);
        EXPECT_EQ(s.volume, 1);
    }
    EXPECT_TRUE(audio->played().empty());
}

// No frame runs between the two calls, so the second meets a closed window. It is dropped, not
// queued, and takes no place in the ring.
TEST_F(AudioManagerWorld, TwoRequestsInOneStepGiveOneSoundAndTheRingMovesOnOnce) {
    manager->PlayWoodAudio();
    manager->PlayWallAudio();
    EXPECT_EQ(Played("clip"), std::vector<std::string>{"Wood"});
    EXPECT_EQ(Played("source"), std::vector<std::string>{"AudioManager/PooledAudioSource_0"});
    EXPECT_EQ(manager->currentIndex, 1);
    EXPECT_EQ(manager->sortTime, 0);
}

TEST_F(AudioManagerWorld, TheWindowOpensAgainOnlyOnTheSixthPhysicsStep) {
    // Five 0.02 s steps sum to just under 0.1 in single precision.
    for (auto [steps, heard] : {std::pair{5, false}, {6, true}}) {
        manager->PlayDoorAudio();
        // Counted after the door request, so only the furniture request can change the number.
        const std::size_t before = audio->played().size();
        Steps(steps);
        manager->PlayFurnitureAudio();
        EXPECT_EQ(audio->played().size(), before + (heard ? 1 : 0)) << steps << " steps";
        // Reopens the window for the next round, whether or not the furniture sound closed it
        // again.
        Steps(6);
    }
}

TEST_F(AudioManagerWorld, TheEleventhSoundReusesTheFirstSourceAndCutsWhatItStillPlayed) {
    // Calls through lambdas rather than member pointers: GCC 12's undefined-behaviour checker
    // reports a null `this` on a loop over member pointers that is sound.
    using Play = std::function<void(AudioManager&)>;
    const Play wood = [](AudioManager&m) { m.PlayWoodAudio(); },
               wall = [](AudioManager&m) { m.PlayWallAudio(); },
               furniture = [](AudioManager&m) { m.PlayFurnitureAudio(); },
               door = [](AudioManager&m) { m.PlayDoorAudio(); },
               take = [](AudioManager&m) { m.PlayTakeAudio(); },
               win = [](AudioManager&m) { m.PlayWinAudio(); };
    // The first ten requests fill sources 0 to 9 and the eleventh wraps to 0, leaving the index at
    // 1. Source 0 began with wood and the eleventh is win, so its clip shows the reuse.
    for (const Play& play : {wood, wall, furniture, door, take, win, wood, wall, furniture, door, win}) {
        play(*manager);
        Steps(6);
    }
    const auto sources = Played("source");
    ASSERT_EQ(sources.size(), 11u);
    EXPECT_EQ(sources[10], "AudioManager/PooledAudioSource_0");
    EXPECT_EQ(sources[9], "AudioManager/PooledAudioSource_9");
    EXPECT_EQ(manager->currentIndex, 1);
    const AudioSource& first = *manager->audioSourcePool[0];
    EXPECT_EQ(first.clip, manager->winClip);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_EQ(audio->playingCount(), 10) << "the first sound was cut, not stacked";
}

TEST_F(AudioManagerWorld, AMissingClipIsLoggedPlaysNothingAndStillClosesTheWindow) {
    manager->doorClip = nullptr;
    manager->PlayDoorAudio();
    EXPECT_TRUE(Log::Contains("AAAAAAAAA"));
    // Wood has its clip, yet it is refused because the failed door request restarted the window.
    // The failure does not move the ring, so the first audible sound still comes from source 0.
    manager->PlayWoodAudio();
    EXPECT_TRUE(audio->played().empty());
    EXPECT_EQ(manager->currentIndex, 0);
    Steps(6);
    manager->PlayWoodAudio();
    EXPECT_EQ(Played("source"), std::vector<std::string>{"AudioManager/PooledAudioSource_0"});
}

TEST_F(AudioManagerWorld, TheBackButtonPlaysTheWoodClipWhenReleased) {
    input->QueueKey("Escape");
    engine.Frame(0.02); // down
    EXPECT_TRUE(audio->played().empty());
    engine.Frame(0.02); // up
    EXPECT_EQ(Played("clip"), std::vector<std::string>{"Wood"});
}

TEST_F(AudioManagerWorld, ASourceThatDoesNotStartIsWarnedAboutAndStartedOnceMore) {
    // Every channel of the mixer held by loops more important than the ring's sources.
    for (int i = 0; i < 32; ++i) {
        // Looping sirens never give their channel back, and priority 0 outranks the 128 of the
        // ring's sources.
        SceneObject::Create("Siren").AddComponent<AudioSource>(
            {.clip = Clip("Siren"), .loop = true, .priority = 0});
    }
    manager->PlayTakeAudio();
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains("AudioSource ilk sesi çalmadı. Tekrar başlatılıyor.", LogLevel::Warning));
    // The ring moves on even though its source found no channel.
    EXPECT_EQ(manager->currentIndex, 1);
}

TEST_F(AudioManagerWorld, ASecondManagerRemovesItsOwnObjectWhileTheFirstLives) {
    auto& second = SceneObject::Create("AudioManager2");
    second.AddComponent<AudioManager>();
    // The duplicate is looked for only after a frame, when its whole object must be gone and the
    // instance must still be the first manager.
    engine.Frame(0.02);
    EXPECT_EQ(engine.scene()->FindPath("AudioManager2"), nullptr);
    EXPECT_EQ(AudioManager::instance.get(), manager);
}
