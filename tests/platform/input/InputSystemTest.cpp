/*
 * Feeds queued pointer and key changes to the input system and checks what a component sees of
 * them in its Update. The watcher writes one group of six characters per frame: pointer down, held
 * and up, then key down, held and up. An expected string is therefore a timeline with one group a
 * frame. A press and its release queued together are spread over two frames, so gameplay sees
 * both.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/Scenario.h"
#include "platform/input/Input.h"
#include "tests/support/UIFixture.h"

using namespace platform;

namespace {

// What gameplay sees of the pointer and a key in its Update, frame by frame.
struct Watcher : Component {
    // Grows by seven characters a frame, the space included; a dash marks a query that answered
    // false.
    std::string seen;
    void Update() override {
        seen += Input::GetPointerDown() ? 'D' : '-';
        seen += Input::GetPointer() ? 'H' : '-';
        seen += Input::GetPointerUp() ? 'U' : '-';
        seen += Input::GetKeyDown("U") ? 'k' : '-';
        seen += Input::GetKey("u") ? 'K' : '-';
        seen += Input::GetKeyUp("U") ? '^' : '-';
        seen += ' ';
    }
};

class InputSystemTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        watcher = &SceneObject::Create("Watcher").AddComponent<Watcher>();
    }
    Watcher* watcher = nullptr;
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame();
    }
};

} // namespace

TEST_F(InputSystemTest, PointerGoesDownIsHeldAndGoesUpAcrossFrames) {
    input.QueuePointerDown(0.5f, 0.25f);
    Frames(2);
    // Queued positions are fractions of the screen: 0.5 of 540 is 270 and 0.25 of 960 is 240.
    EXPECT_EQ(Input::pointerPosition(), (Vector2{270, 240}));
    input.QueuePointerMove(0.6f, 0.25f);
    engine.Frame();
    EXPECT_NEAR(Input::pointerPosition().x, 324, 1e-3);
    // The delta covers one frame: 324 less 270 is 54. It is computed from the position read back
    // because the comparison is exact.
    EXPECT_EQ(input.pointerDelta(), (Vector2{Input::pointerPosition().x - 270, 0}));
    input.QueuePointerUp();
    Frames(2);
    EXPECT_EQ(watcher->seen, "DH---- -H---- -H---- --U--- ------ ");
    EXPECT_NEAR(Input::pointerPosition().x, 324, 1e-3) << "the pointer stays where it lifted";
}

// Four queued changes take four frames, one each, and the fifth frame is idle.
TEST_F(InputSystemTest, APressAndAReleaseQueuedTogetherAreAOneFrameTap) {
    input.QueuePointerDown(0.5f, 0.5f);
    input.QueuePointerUp();
    input.QueuePointerDown(0.2f, 0.2f);
    input.QueuePointerUp();
    Frames(5);
    EXPECT_EQ(watcher->seen, "DH---- --U--- DH---- --U--- ------ ");
}

// QueueKey covers press and release: the key is down in one frame and up in the next, so two taps
// fill four frames.
TEST_F(InputSystemTest, AKeyIsPressedForOneFrame) {
    input.QueueKey("u");
    input.QueueKey("U"); // a second tap waits until the first has been released
    Frames(5);
    EXPECT_EQ(watcher->seen, "---kK- -----^ ---kK- -----^ ------ ");
}

TEST_F(InputSystemTest, KeyNamesIgnoreCaseAndTheBackButtonIsEscape) {
    for (auto [queued, asked] : {std::pair{"Back", "Escape"},
                                 {"AC Back", "Escape"},
                                 {"escape", "Escape"},
                                 {"Space", "space"},
                                 {"u", "U"}}) {
        input.QueueKey(queued);
        engine.Frame();
        EXPECT_TRUE(Input::GetKeyDown(asked)) << queued << " as " << asked;
        // Lets the key go up before the next row. Three rows running ask for Escape, and a key
        // still down would not read as newly pressed.
        engine.Frame();
    }
}

TEST_F(InputSystemTest, HeldKeysAndPointerAreReleasedWhenTheWindowLosesFocus) {
    input.QueueKeyDown("U");
    input.QueuePointerDown(0.5f, 0.5f);
    Frames(2);
    // No release was queued, so without this call key and pointer would go on reading as held.
    input.ReleaseAll();
    Frames(1);
    EXPECT_EQ(watcher->seen, "DH-kK- -H--K- --U--^ ");
}

TEST_F(InputSystemTest, ScreenSizeKeepsThePointerOnTheSameSpot) {
    input.QueuePointerDown(0.5f, 0.25f);
    engine.Frame();
    input.SetScreenSize(1080, 1920);
    // The pointer keeps its fraction of the screen, not its pixels: 270 of 540 becomes 540 of
    // 1080.
    EXPECT_EQ(Input::pointerPosition(), (Vector2{540, 480}));
    EXPECT_EQ(Input::screenSize(), (Vector2{1080, 1920}));
    // A zero width is refused with an error line, and the earlier size stays in force.
    input.SetScreenSize(0, 100);
    EXPECT_EQ(Input::screenSize(), (Vector2{1080, 1920}));
    EXPECT_TRUE(Log::Contains("screen size", LogLevel::Error));
}

TEST(InputWithoutSystem, ReadsAsNothingPressed) {
    // Uses no fixture, and the checks below mean something only while no input system exists.
    ASSERT_EQ(InputSystem::Current(), nullptr);
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_FALSE(Input::GetKeyDown("U"));
    EXPECT_EQ(Input::screenSize(), InputSystem::kDefaultScreenSize);
}
