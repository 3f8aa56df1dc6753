/*
 * Runs fades on images and texts frame by frame and checks when they start, where they end and
 * what stops them. The timings assume 60 frames a second, so counts of frames stand for seconds.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/UIFixture.h"

using namespace platform;

namespace {

class TweenFadeTest : public uitest::UIFixture {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame();
    }
};

} // namespace

TEST_F(TweenFadeTest, FadesTheAlphaFromWhereItIsWhenTheDelayEndsAndKeepsTheColour) {
    auto& image =
        Element("Logo", {0, 0}, {100, 100}).object().AddComponent<Image>({.color = {0.2f, 0.4f, 0.6f, 1}});
    int completed = 0;
    Tween::Fade(image, 0, 0.5f).SetDelay(1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_FLOAT_EQ(image.alpha(), 1) << "still waiting";
    // Changed during the delay: the fade has to start from 0.8, not from the 1 it had when the
    // tween was made.
    image.SetAlpha(0.8f);
    Frames(45); // 0.25 s into the fade
    // Half of the 0.5 s has passed, so 0.8 has fallen to 0.4.
    EXPECT_NEAR(image.alpha(), 0.4f, 0.02f);
    // 95 frames are about 1.58 s, past the end at 1.5 s.
    Frames(20);
    EXPECT_EQ(image.color(), (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFadeTest, EndsSilentlyWithItsGraphicAndIsKilledWithIt) {
    auto& text = Element("Label", {0, 0}, {100, 100}).object().AddComponent<Text>();
    auto& image = Element("Backdrop", {0, 0}, {100, 100}).object().AddComponent<Image>();
    auto fadingText = Tween::Fade(text, 0, 0.5f);
    auto fadingImage = Tween::Fade(image, 0, 0.5f);
    Frames(10);
    Destroy(text.object());
    // The result is the number of tweens stopped. The text's own fade is not counted.
    EXPECT_EQ(Tween::Kill(image), 1u);
    const float where = image.alpha();
    // Well past the 0.5 s both fades would have taken, so a surviving one would have moved the
    // alpha.
    Frames(40);
    EXPECT_FALSE(fadingText.isActive());
    EXPECT_FALSE(fadingImage.isActive());
    EXPECT_FLOAT_EQ(image.alpha(), where);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}
