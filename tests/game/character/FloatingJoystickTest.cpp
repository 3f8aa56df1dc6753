/*
 * Drives the floating joystick with real pointer input through CharacterWorld and checks what a
 * touch changes: the ring and its direction, the character's openUpgrade flag and the butterfly
 * button on the HUD.
 */
#include <gtest/gtest.h>

#include "tests/support/CharacterWorld.h"

using charactertest::CharacterWorld;

TEST(FloatingJoystick, TheRingShowsUnderTheFingerWhileHeld) {
    CharacterWorld world;
    world.Begin();
    FloatingJoystick& stick = *world.stick;
    platform::UIRect& ring = *stick.background;
    EXPECT_FALSE(ring.object().activeSelf()) << "hidden until touched";
    // Cleared first, so that finding it true after the press shows that the press set it.
    world.character->openUpgrade = false;

    world.Press();
    EXPECT_TRUE(ring.object().activeSelf());
    EXPECT_NEAR(glm::distance(ring.CanvasCenter(), CharacterWorld::kTouch), 0, 1e-3);
    EXPECT_EQ(stick.Direction(), (platform::Vector2{0, 0})) << "the press is the first drag, at the centre";
    EXPECT_TRUE(world.character->openUpgrade);
    // Half a radius is 50 px of 100, and the stick reports exactly that share.
    world.Drag({0.5f, 0});
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4);

    world.Release();
    EXPECT_FALSE(ring.object().activeSelf());
    EXPECT_EQ(stick.Direction(), (platform::Vector2{0, 0}));
    EXPECT_EQ(stick.handle->anchoredPosition(), (platform::Vector2{0, 0}));
    EXPECT_FALSE(world.character->openUpgrade);
}

TEST(FloatingJoystick, APressPutsTheButterflyPanelAwayOnceOneIsOwned) {
    for (const char* owned : {"", "GreenButterflyAmount", "GoldButterflyAmount", "PinkButterflyAmount"}) {
        CharacterWorld world;
        // Stored before Begin(), so the amount is already there when the Starts run. Each case
        // builds its own world.
        if (*owned) platform::Preferences::SetInt(owned, 1);
        world.Begin();
        world.Press();
        EXPECT_EQ(world.hud->butterflyButton->activeSelf(), *owned != 0)
            << (*owned ? owned : "none owned") << ": putting the panel away shows its button";
    }
}
