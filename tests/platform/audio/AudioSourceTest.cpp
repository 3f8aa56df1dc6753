/*
 * Exercises sound sources attached to scene objects, with an engine running on simulated time and
 * no sound device. Sources start when added or on request, and the tests then advance frames, move
 * objects or change settings. Results are read in two ways: from the module's records and playing
 * state, and from samples mixed on demand. The fixture gives each test its own engine with an
 * empty scene already started.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

AudioClipPtr Constant(std::string name, float seconds, float value = 0.5f) {
    return AudioClip::Make(
        std::move(name),
        std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), value));
}

// A headless engine with the silent sound module and an empty scene.
class AudioSourceWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // The engine takes ownership of the module; the fixture keeps a plain pointer that is
        // valid only as long as the engine lives.
        audio = &engine.AddModule(std::make_unique<AudioModule>());
        engine.scenes().Add("Empty", [](Scene&) {});
        engine.Start(0);
    }

    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<std::size_t>(2 * frames));
        audio->MixInto(out);
        return out;
    }

    Engine engine;
    AudioModule* audio = nullptr;
};

} // namespace

TEST_F(AudioSourceWorld, PlayOnWakeIsRecordedWithItsSourceAndTimeAndDeactivatingStops) {
    // Time is moved off zero first, so the recorded start time proves that the engine's clock was
    // read.
    engine.RunFor(0.5);
    auto& horn = SceneObject::Create("Car").AddChild("Horn");
    auto& source = horn.AddComponent<AudioSource>({.clip = Constant("Beep", 2)});
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(audio->played().size(), 1u);
    // The record names the source by its path from the root, not by the object's own name alone.
    EXPECT_EQ(audio->played()[0].source, "Car/Horn");
    EXPECT_EQ(audio->played()[0].clip, "Beep");
    EXPECT_NEAR(audio->played()[0].time, 0.5, 1e-9);

    horn.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio->playingCount(), 0);
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "an inactive object plays nothing";
    // The horn started without asking, so playing on wake is the default and has to be switched
    // off here.
    auto& quiet = SceneObject::Create("Quiet").AddComponent<AudioSource>(
        {.clip = Constant("Beep", 2), .playOnAwake = false});
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioSourceWorld, TheSilentBackEndEndsAClipWhenItWouldHaveEnded) {
    auto& source =
        SceneObject::Create("Clicker").AddComponent<AudioSource>({.clip = Constant("Click", 0.25f)});
    auto& loop =
        SceneObject::Create("Hum").AddComponent<AudioSource>({.clip = Constant("Hum", 0.25f), .loop = true});
    // The 0.25 s clip is checked on both sides of its end, at 0.2 s and 0.3 s. Nothing pulls
    // samples here, so the engine's frames alone must move playback on.
    engine.RunFor(0.2);
    EXPECT_TRUE(source.isPlaying());
    engine.RunFor(0.1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(loop.isPlaying());
}

TEST_F(AudioSourceWorld, VolumeChangesWhilePlayingAndFocusMutesUntilItComesBack) {
    auto& source =
        SceneObject::Create("Hum").AddComponent<AudioSource>({.clip = Constant("Hum", 1), .loop = true});
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f);
    source.volume = 0.5f;
    // The volume is a plain field, and a frame has to run before the playing voice takes the new
    // value: 0.5 * 0.5 = 0.25.
    engine.Frame();
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.25f);

    audio->SetFocused(false);
    EXPECT_FALSE(audio->focused());
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);
    // Losing focus silences the output but does not stop the voice, which is why the sound returns
    // without another Play.
    EXPECT_TRUE(source.isPlaying());
    audio->SetFocused(true);
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.25f);
}

TEST_F(AudioSourceWorld, ASpatialSourceIsQuieterFarAwayAndHeardOnItsSide) {
    auto& camera = SceneObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    struct Case {
        float blend;
        Vector3 position;
        float left, right;
    };
    // Half as loud at twice the near distance; to the camera's right only, at full blend.
    for (const Case c : {Case{1, {2, 0, 0}, 0, 0.25f}, Case{1, {-0.5f, 0, 0}, 0.5f, 0},
                         Case{0, {8, 0, 0}, 0.5f, 0.5f}, Case{0.5f, {0, 0, 4}, 0.3125f, 0.3125f}}) {
        auto& object = SceneObject::Create("Bird");
        // Placed before the source is added: the source starts at once and no frame runs before
        // the mix, so a later move would not be heard.
        object.transform().SetPosition(c.position);
        auto& source = object.AddComponent<AudioSource>(
            {.clip = Constant("Tweet", 1), .loop = true, .spatialBlend = c.blend, .dopplerLevel = 0});
        const auto out = Mix(1);
        EXPECT_NEAR(out[0], c.left, 1e-5f) << "blend " << c.blend << " at x " << c.position.x;
        EXPECT_NEAR(out[1], c.right, 1e-5f) << "blend " << c.blend << " at x " << c.position.x;
        // The clip loops, so without this each bird would sound on into the next case.
        source.Stop();
    }
}

TEST_F(AudioSourceWorld, DopplerRaisesThePitchOfASourceClosingInAndLowersItWhenLeaving) {
    auto& camera = SceneObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    // At half the speed of sound a source closing in sounds twice as fast, so its 1 s clip
    // is over in about half a second; one leaving sounds at two thirds and is still going.
    for (const float direction : {-1.0f, 1.0f}) {
        auto& object = SceneObject::Create("Car");
        object.transform().SetPosition({0, 0, 200});
        auto& source = object.AddComponent<AudioSource>({.clip = Constant("Engine", 1), .spatialBlend = 1});
        // These 40 frames last 0.67 s, enough to finish the clip at double speed. The 30 after
        // them bring the total to 1.17 s: at normal pitch the clip would be over, but at two
        // thirds only 0.78 s of it has played.
        for (int frame = 0; frame < 40; ++frame) {
            object.transform().SetPosition(object.transform().position() +
                                           Vector3(0, 0, direction * 171.5f / 60));
            engine.Frame();
        }
        EXPECT_EQ(source.isPlaying(), direction > 0) << "direction " << direction;
        for (int frame = 0; frame < 30; ++frame)
            engine.Frame();
        EXPECT_EQ(source.isPlaying(), direction > 0) << "direction " << direction;
        source.Stop();
    }
}
