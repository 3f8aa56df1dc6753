/*
 * Puts a joystick on a canvas and checks the axes it reports while a pointer presses, moves and
 * lifts. A drag is measured from the ring's centre in ring radii, limited to length one and shaped
 * by dead zone, axis options and snapping; a release brings it back to zero. The later tests use a
 * stick whose ring jumps to the touch, so press and moves must reach it in the order they
 * happened. The last one drives that stick from a scenario text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/Scenario.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/input/Joystick.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/Image.h"
#include "tests/support/UIFixture.h"

using namespace platform;

namespace {

// The stick as the game extends it: the ring shows up under the finger.
struct FloatingStick : Joystick {
    using Joystick::Joystick;
    int presses = 0;
    std::string events; // "down drag up", in the order they arrived
    // Start runs with a frame, not at creation, so a test that expects the ring hidden runs one
    // frame first.
    void Start() override { background->object().SetActive(false); }
    void OnPointerDown(PointerEvent& e) override {
        ++presses;
        events += "down ";
        // The ring must be under the finger before the base class handles the press, because the
        // drag is measured from the ring's centre. The other way round, the press itself would
        // read as a pull away from the ring's old place.
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(e.position));
        background->object().SetActive(true);
        Joystick::OnPointerDown(e);
    }
    void OnDrag(PointerEvent& e) override {
        events += "drag ";
        Joystick::OnDrag(e);
    }
    void OnPointerUp(PointerEvent& e) override {
        // Has no space behind it, as it closes the gesture: a full one reads "down drag up".
        events += "up";
        background->object().SetActive(false);
        Joystick::OnPointerUp(e);
    }
};

class JoystickTest : public uitest::UIFixture {
protected:
    // A touch area over the whole screen; the ring, 200 canvas pixels across (a radius of 50
    // screen pixels at this screen size), sits 400 below the middle.
    template <typename T = Joystick> T& MakeStick(JoystickDef def = {}) {
        // Area, ring and knob are built from the outside in, since each is the parent of the next.
        // The stick is added last because its definition refers to the ring and the knob.
        auto& area = UIRect::CreateChild(*canvasObject, "Joystick", {.fillParent = true});
        auto& ring = UIRect::CreateChild(area.object(), "Background", {.size = {200, 200}}, {0, -400});
        ring.object().AddComponent<Image>();
        auto& knob = UIRect::CreateChild(ring.object(), "Handle", {.size = {80, 80}});
        knob.object().AddComponent<Image>();
        def.background = ring;
        def.handle = knob;
        // Read while the ring is where it was placed. A floating stick moves its ring later, so
        // the tests aim at this point with the plain stick.
        ringCentre = ring.CanvasCenter();
        handle = &knob;
        return area.object().AddComponent<T>(def);
    }
    // This and handle belong to the stick made last; each MakeStick overwrites them.
    Vector2 ringCentre{0, 0};
    UIRect* handle = nullptr;
};

} // namespace

TEST_F(JoystickTest, AxesFollowTheFingerFromTheCentreOfTheRing) {
    struct Case {
        const char* what;
        JoystickDef def;
        Vector2 move; // in ring radii
        Vector2 axes;
    };
    // {3, -4} has length 5 and is cut to length one, giving {0.6, -0.8}. The dead zone blanks
    // small values without rescaling the rest: with 0.2, a pull of 0.15 reads 0 but 0.3 stays 0.3.
    // Snapping looks at the direction and gives whole steps: {0.3, 0.1} lies close to the x axis
    // and becomes {1, 0}, while {-0.3, 0.3} becomes {-1, 1}.
    const Case cases[] = {
        {"up by a radius", {}, {0, 1}, {0, 1}},
        {"half right", {}, {0.5f, 0}, {0.5f, 0}},
        {"past the rim", {}, {3, -4}, {0.6f, -0.8f}},
        {"inside the dead zone", {.deadZone = 0.2f}, {0, 0.15f}, {0, 0}},
        {"past the dead zone", {.deadZone = 0.2f}, {0, -0.3f}, {0, -0.3f}},
        {"horizontal only", {.axisOptions = AxisOptions::Horizontal}, {0.5f, 0.5f}, {0.5f, 0}},
        {"vertical only", {.axisOptions = AxisOptions::Vertical}, {0.5f, 0.5f}, {0, 0.5f}},
        {"snapped near the x axis", {.snapX = true, .snapY = true}, {0.3f, 0.1f}, {1, 0}},
        {"snapped diagonal", {.snapX = true, .snapY = true}, {-0.3f, 0.3f}, {-1, 1}},
        {"snapped near the y axis", {.snapX = true, .snapY = true}, {-0.1f, -0.6f}, {0, -1}},
        {"snapped single axis", {.axisOptions = AxisOptions::Vertical, .snapY = true}, {0.9f, 0.1f}, {0, 1}},
    };
    for (const Case& c : cases) {
        Joystick& stick = MakeStick(c.def);
        Press(ringCentre);
        EXPECT_EQ(stick.Direction(), (Vector2{0, 0})) << c.what;
        // 100 canvas pixels are one radius of the ring, so a move of 0.5 goes 50 pixels.
        Move(ringCentre + c.move * 100.0f);
        EXPECT_NEAR(stick.Horizontal(), c.axes.x, 1e-4) << c.what;
        EXPECT_NEAR(stick.Vertical(), c.axes.y, 1e-4) << c.what;
        Release();
        EXPECT_EQ(stick.Direction(), (Vector2{0, 0})) << c.what << ": released";
        EXPECT_EQ(handle->anchoredPosition(), (Vector2{0, 0})) << c.what << ": handle back in the middle";
        Destroy(stick.object());
        // The frame carries out the destruction, so this stick's full-screen area is gone before
        // the next case presses.
        engine.Frame();
    }
}

TEST_F(JoystickTest, HandleMovesWithinItsRange) {
    Joystick& stick = MakeStick({.handleRange = 0.5f});
    Press(ringCentre);
    // Three radii up: the axis stops at 1, and the handle stops with it.
    Move(ringCentre + Vector2{0, 300});
    EXPECT_NEAR(stick.Vertical(), 1, 1e-5);
    EXPECT_NEAR(handle->anchoredPosition().y, 50, 1e-3) << "radius 100 × range 0.5";
}

TEST_F(JoystickTest, AFloatingStickCentresOnTheTouch) {
    auto& stick = MakeStick<FloatingStick>();
    engine.Frame();
    EXPECT_FALSE(stick.background->object().activeSelf());
    // Well away from the ring's own place, so the ring has to move to pass.
    const Vector2 touch{800, 1500};
    Press(touch);
    EXPECT_EQ(stick.presses, 1);
    EXPECT_TRUE(stick.background->object().activeSelf());
    EXPECT_NEAR(glm::distance(stick.background->CanvasCenter(), touch), 0, 1e-3);
    EXPECT_EQ(stick.Direction(), (Vector2{0, 0})) << "the press is the first drag, at the centre";
    // One radius to the left of the ring's new centre, hence -1.
    Move(touch + Vector2{-100, 0});
    EXPECT_NEAR(stick.Horizontal(), -1, 1e-5);
    Release();
    EXPECT_FALSE(stick.background->object().activeSelf());
    EXPECT_EQ(stick.Direction(), (Vector2{0, 0}));
}

// A touch screen often reports a finger landing and moving within one frame, and a move and a
// lift within another: the press must land where the finger touched and the moves still drag.
TEST_F(JoystickTest, PointerChangesInOneFrameArriveInTheirOrder) {
    auto& stick = MakeStick<FloatingStick>();
    engine.Frame();
    const Vector2 touch{800, 1500};
    // The input queue takes fractions of the screen, so the canvas points are converted first.
    const Vector2 press = Fraction(touch), left = Fraction(touch + Vector2{-100, 0});
    input.QueuePointerDown(press.x, press.y);
    input.QueuePointerMove(left.x, left.y);
    engine.Frame();
    engine.Frame();
    EXPECT_NEAR(glm::distance(stick.background->CanvasCenter(), touch), 0, 1e-3)
        << "the ring is where the finger landed";
    EXPECT_NEAR(stick.Horizontal(), -1, 1e-5) << "and the move dragged the stick";

    const Vector2 right = Fraction(touch + Vector2{100, 0});
    // Queued together with the lift, this move must still reach the stick before it; it is the
    // third drag in the list below.
    input.QueuePointerMove(right.x, right.y);
    input.QueuePointerUp();
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(stick.events, "down drag drag drag up") << "the press is the first drag, then one a move";
}

TEST_F(JoystickTest, AScenarioDrivesTheAxes) {
    // The ring's centre is at (0.5, 680/960) of the screen; 50 pixels up is 630/960. The ring
    // floats, so a press seen at the moved point would read nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"a wait between press and move", "\nwait 0.1\n"},
        {"the move directly after the press", "\n"},
    };
    for (auto [what, between] : cases) {
        auto& stick = MakeStick<FloatingStick>();
        std::ostringstream text;
        // The fractions count y from the top, so the smaller 630 / 960 lies further up and
        // Vertical comes out positive. The 50 pixels between the two points are one radius, which
        // makes it 1.
        text << "press 0.5 " << 680.0 / 960 << between << "move 0.5 " << 630.0 / 960 << "\nwait 0.1\n";
        auto parsed = ParseScenario(text.str(), "stick.txt");
        // The message is evaluated only when the check fails, which is when parsed holds the error
        // string instead of a scenario.
        ASSERT_TRUE(std::holds_alternative<Scenario>(parsed)) << std::get<std::string>(parsed);
        std::ostringstream out;
        ScenarioRunner runner(std::get<Scenario>(parsed), &input, out);
        while (runner.Advance(engine) == ScenarioRunner::Status::Running)
            engine.Frame();
        EXPECT_NEAR(stick.Vertical(), 1, 1e-3) << what;
        EXPECT_NEAR(stick.Horizontal(), 0, 1e-5) << what;
        // The scenario ends with the pointer still down, which is why the axes can be read after
        // it. Lifting it here keeps this press from running into the next case.
        input.QueuePointerUp();
        Destroy(stick.object());
        engine.Frame();
    }
}
