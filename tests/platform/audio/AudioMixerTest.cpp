/*
 * Drives the mixer directly, with no engine or device, and checks the samples it produces. Tests
 * start voices on made-up clips, pull frames and compare them with values worked out by hand.
 * Constant clips expose levels and ramps expose the playback position. Pulling frames moves the
 * voices on, so the order and size of the calls decide what a later check sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioMixer.h"

using namespace platform;

namespace {

AudioClipPtr Constant(float value, int frames) {
    return AudioClip::Make("Constant", std::vector<float>(static_cast<std::size_t>(frames), value));
}

// 0, 1, 2, … : a clip whose samples say where playback is.
AudioClipPtr Ramp(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    // Frame i holds i / 1000, so frame 9 reads 0.009 and even a 100-frame ramp stays far below
    // full scale.
    for (int i = 0; i < frames; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<float>(i) / 1000.0f;
    return AudioClip::Make("Ramp", std::move(s));
}

// The output interleaves the sides: frame n has its left sample at 2n and its right one at 2n + 1.
std::vector<float> Mix(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(2 * frames));
    mixer.Mix(out);
    return out;
}

} // namespace

TEST(AudioMixer, GainAndPanShareTheVoiceBetweenSides) {
    struct Case {
        float gain, pan, left, right;
    };
    // Pan lowers only the side it turns away from: at 0.5 the right keeps 0.5 while the left falls
    // to 0.5 * (1 - 0.5) = 0.25.
    for (const Case c : {Case{1, 0, 0.5f, 0.5f}, Case{0.5f, 0, 0.25f, 0.25f}, Case{1, -1, 0.5f, 0},
                         Case{1, 1, 0, 0.5f}, Case{1, 0.5f, 0.25f, 0.5f}}) {
        AudioMixer mixer;
        ASSERT_TRUE(mixer.Start(Constant(0.5f, 100), {.gain = c.gain, .pan = c.pan}));
        const auto out = Mix(mixer, 4);
        EXPECT_FLOAT_EQ(out[2], c.left) << "gain " << c.gain << " pan " << c.pan;
        EXPECT_FLOAT_EQ(out[3], c.right) << "gain " << c.gain << " pan " << c.pan;
    }
}

TEST(AudioMixer, AClipEndsWithItsLastFrameAndALoopWrapsToItsFirst) {
    AudioMixer mixer;
    const VoiceId once = mixer.Start(Ramp(10), {});
    const VoiceId loop = mixer.Start(Ramp(10), {.pan = 1, .loop = true}); // right side only
    // Fourteen frames outlast both 10-frame ramps, so at frame 12 the one-shot is silent and the
    // loop reads frame 12 - 10 = 2.
    const auto out = Mix(mixer, 14);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_FLOAT_EQ(out[2 * 9], 0.009f);      // left: the last frame of the one-shot
    EXPECT_FLOAT_EQ(out[2 * 10], 0.0f);       // then nothing
    EXPECT_FLOAT_EQ(out[2 * 12 + 1], 0.002f); // right: the loop came round again
}

TEST(AudioMixer, PitchReadsBetweenFramesAndShortensTheClip) {
    AudioMixer mixer;
    const VoiceId voice = mixer.Start(Ramp(100), {.pan = -1, .pitch = 1.5f});
    const auto out = Mix(mixer, 3);
    EXPECT_FLOAT_EQ(out[2], 0.0015f); // halfway between frames 1 and 2
    EXPECT_FLOAT_EQ(out[4], 0.003f);
    // 67 * 1.5 = 100.5 passes the end, while 66 frames would reach only 99 and leave the voice
    // playing.
    mixer.Advance(64); // 3 + 64 frames at 1.5 cover the 100 of the clip
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(AudioMixer, AFullMixerCutsTheLeastImportantVoiceOnlyForOneNoLessImportant) {
    AudioMixer mixer(2);
    const VoiceId effect = mixer.Start(Constant(0.1f, 1000), {.priority = 10});
    const VoiceId hum = mixer.Start(Constant(0.1f, 1000), {.priority = 200});
    // A lower number is more important: 201 loses to both voices and is refused, while 128 below
    // beats the hum's 200.
    EXPECT_FALSE(mixer.Start(Constant(0.1f, 1000), {.priority = 201})) << "less important than all";
    const VoiceId click = mixer.Start(Constant(0.1f, 1000), {.priority = 128});
    ASSERT_TRUE(click);
    EXPECT_FALSE(mixer.IsPlaying(hum)) << "the hum made room";
    EXPECT_TRUE(mixer.IsPlaying(effect));
    // The new voice takes over the hum's channel, so a channel number alone cannot identify a
    // voice.
    EXPECT_EQ(click.channel, hum.channel) << "an old id does not read as the new voice";
    EXPECT_EQ(mixer.playingCount(), 2);
}

TEST(AudioMixer, ManyLoudVoicesAreTurnedDownUnderFullScaleAndALoneOneComesBackToItsLevel) {
    AudioMixer mixer;
    for (int i = 0; i < 4; ++i)
        (void)mixer.Start(Constant(-0.5f, 512), {});
    // Four voices at -0.5 add up to -2, which must come out at -0.98. Their clips last exactly
    // this buffer, so the loop started next plays alone.
    const auto loud = Mix(mixer, 512);
    float peak = 0;
    for (const float v : loud)
        peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, 0.98f);
    EXPECT_NEAR(loud[0], -0.98f, 1e-4f) << "turned down at once, not clipped";
    (void)mixer.Start(Constant(0.5f, AudioClip::kSampleRate), {.loop = true});
    std::vector<float> later;
    // The level recovers over time, so several buffers are pulled and only the last one is judged.
    for (int buffer = 0; buffer < 20; ++buffer)
        later = Mix(mixer, 512);
    EXPECT_FLOAT_EQ(later.back(), 0.5f) << "a quarter second later, at its own level";
}

TEST(AudioMixer, MutedVoicesMoveOnInSilence) {
    AudioMixer mixer;
    (void)mixer.Start(Ramp(20), {});
    mixer.SetMuted(true);
    EXPECT_EQ(Mix(mixer, 10), std::vector<float>(20, 0.0f));
    mixer.SetMuted(false);
    // Ten muted frames and these nine use 19 of the ramp's 20, so the voice is still playing until
    // the next pull runs past the end.
    EXPECT_FLOAT_EQ(Mix(mixer, 9)[0], 0.01f) << "frame 10 of the clip: still in time";
    EXPECT_EQ(mixer.playingCount(), 1);
    (void)Mix(mixer, 2);
    EXPECT_EQ(mixer.playingCount(), 0);
}
