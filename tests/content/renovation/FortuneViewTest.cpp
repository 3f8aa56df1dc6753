// The floor choice view: a spin from the button or the U key turns the wheel 3 to 6 times in
// 5 s, stops with the pointer over the chosen segment, pops its icon and hands its design to the
// view's MaterialHolder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "_Behavioral/FortuneChooser.h"
#include "_Behavioral/FortuneWheelDataHolder.h"
#include "_Behavioral/FortuneWheelMesh.h"
#include "_Behavioral/MaterialHolder.h"
#include "content/renovation/FloorDesigns.h"
#include "content/renovation/FortuneView.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

using platform::Transform;

namespace {

constexpr float kFrame = 1.0f / 60;

// Each test runs the real engine on a scene that holds only the view. A test opens the view,
// starts a spin by button or key, then advances a set number of frames and checks what the view
// shows at that moment. The expected stops are timed from the press, so an extra frame or a
// changed delay in one Run shifts the checks after it.
class FortuneViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        // The log is shared by the whole program, so lines left by an earlier test would spoil the
        // error and warning counts below.
        platform::Log::Clear();
        input = &platform::AddStandardModules(engine).input;
        // The builder fills view while the scene loads, so the tests touch it only after Start and
        // the first frame.
        engine.scenes().Add("View",
                            [this](platform::Scene& scene) { view = renovation::BuildFortuneView(scene); });
        engine.Start(0);
        engine.Frame();
    }

    void Run(float seconds) {
        // Rounding matters here: 0.45 s divided by kFrame may land just under 27, and a plain cast
        // would then run 26 frames.
        for (int frames = static_cast<int>(std::lround(seconds / kFrame)); frames > 0; --frames)
            Step();
    }

    // One frame, keeping count of how far the wheel has turned.
    void Step() {
        const float before = view.wheel->transform().localEulerAngles().z;
        engine.Frame();
        float delta = view.wheel->transform().localEulerAngles().z - before;
        // The angle is read back within one turn, so a step across zero looks like a jump. From 10
        // to 350 degrees gives 340, which rounds to one whole turn and becomes -20. This holds
        // while the wheel moves less than half a turn per frame; even six turns plus a full start
        // angle in 5 s average about 8.4 degrees.
        delta -= 360.0f * std::round(delta / 360.0f);
        turned += delta;
    }

    void Open() {
        renovation::OpenFortuneView(view);
        Run(0.6f);
    }

    /// The turns the next spin will draw after `seed`.
    static float TurnsAfter(std::uint32_t seed) {
        // The generator is seeded twice: once to read the value, once to put it back so the view
        // draws the same one. The spin's draw must be the first after this call and use the same
        // bounds.
        platform::Random::InitState(seed);
        const float turns = platform::Random::Range(3.0f, 6.0f);
        platform::Random::InitState(seed);
        return turns;
    }

    /// The segment the pointer's trigger is over, worked out from the angles alone.
    [[nodiscard]] platform::SceneObject* UnderPointer() const {
        const Transform& pointer = view.chooser->transform();
        const auto* sphere = pointer.object().GetComponent<platform::SphereCollider>();
        const Transform& wheel = view.wheel->transform();
        // Going through world space into the wheel's own space takes the wheel's rotation out, so
        // the angle can be compared with the fixed layout of the segments.
        const platform::Vector3 local = wheel.InverseTransformPoint(pointer.TransformPoint(sphere->center()));
        float angle = std::atan2(local.y, local.x) * 180.0f / 3.14159265f;
        // atan2 returns -180 to 180, while segments count upwards from 0. With six segments of 60
        // degrees, -30 becomes 330, and 330 / 60 cuts to index 5.
        if (angle < 0) angle += 360;
        const int index =
            static_cast<int>(angle / (360.0f / static_cast<float>(view.wheel->segments.size())));
        const Transform* segment = wheel.Find("Segment_" + std::to_string(index));
        return segment ? &segment->object() : nullptr;
    }

    [[nodiscard]] static float IconScale(const platform::SceneObject& segment) {
        return segment.transform().GetChild(0).localScale().x;
    }

    [[nodiscard]] int DesignOf(const platform::SceneObject& segment) const {
        // Needs the segment's Trigger child, so it can't be used once a test has destroyed the
        // triggers.
        return segment.transform().Find("Trigger")->object().GetComponent<FortuneWheelDataHolder>()->index;
    }

    platform::Engine engine;
    platform::InputSystem* input = nullptr;
    // Declared after the engine, so what it refers to is let go before the engine is torn down.
    renovation::FortuneView view;
    float turned = 0;
};

} // namespace

TEST_F(FortuneViewTest, TheViewIsClosedUntilOpenedAndItsCameraDrawsOnlyWhileItShows) {
    const auto* camera =
        view.root->transform().Find("FortuneCamera")->object().GetComponent<platform::Camera>();
    // Frames pass without an Open call, to show that the view doesn't open by itself.
    Run(0.2f);
    EXPECT_FALSE(view.floorChoice->object().activeInHierarchy());
    EXPECT_EQ(view.wheelGroup->transform().localScale().x, 0);
    EXPECT_FALSE(camera->enabled());
    ASSERT_EQ(view.wheel->segments.size(), 6u);
    int perDesign[3] = {};
    for (int i = 0; i < 6; ++i) {
        const Transform* segment = view.wheel->transform().Find("Segment_" + std::to_string(i));
        ASSERT_NE(segment, nullptr);
        ++perDesign[DesignOf(segment->object())];
    }
    EXPECT_EQ(perDesign[0], 2);
    EXPECT_EQ(perDesign[1], 2);
    EXPECT_EQ(perDesign[2], 2);

    Open();
    EXPECT_TRUE(view.floorChoice->object().activeInHierarchy());
    EXPECT_FLOAT_EQ(view.wheelGroup->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(view.chooseUI->transform().localScale().x, 1);
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(view.spinButton->activeInHierarchy());
}

TEST_F(FortuneViewTest, ASpinStopsOnTheSegmentUnderThePointerAndChoosesItsDesign) {
    Open();
    // The seeds share one view, so each later spin starts from the angle where the last one
    // stopped rather than from zero.
    for (std::uint32_t seed : {1u, 2u, 7u, 42u, 1234u, 99991u}) {
        SCOPED_TRACE(seed);
        const float turns = TurnsAfter(seed);
        ASSERT_GE(turns, 3.0f);
        ASSERT_LE(turns, 6.0f);
        // Read before the press, because the button's transition lifts the group by 200 and the
        // end of the pass checks that it came back to this height.
        const float groupY = view.wheelGroup->transform().localPosition().y;
        const float start = view.wheel->transform().localEulerAngles().z;
        turned = 0;
        ASSERT_TRUE(view.spinButton->GetComponent<platform::Button>()->Click());
        EXPECT_FALSE(view.spinButton->activeSelf()) << "no second press while it turns";
        Run(0.5f);
        EXPECT_FLOAT_EQ(view.wheelGroup->transform().localScale().x, 1.4f);
        EXPECT_FLOAT_EQ(view.wheelGroup->transform().localPosition().y, groupY + 200);
        EXPECT_EQ(view.chooseUI->transform().localScale().x, 0);

        // Together with the half second above this makes the 5 s of the spin, plus two frames of
        // margin.
        Run(4.5f + 2 * kFrame);
        // The target is absolute: the wheel turns from where the last spin left it (0..360)
        // to -360 × turns, every degree of the way.
        EXPECT_NEAR(turned, -360.0f * turns - start, 0.1f);
        // With 3.5 turns from a start of 180, the target is -1260 and the wheel travels -1440
        // degrees. It reads back as 360 × (4 - 3.5) = 180.
        EXPECT_NEAR(view.wheel->transform().localEulerAngles().z, 360.0f * (std::ceil(turns) - turns), 0.05f);

        platform::SceneObject* chosen = view.chooser->selectedSegment.get();
        ASSERT_NE(chosen, nullptr);
        // The chooser's answer and the angle calculation are reached independently, so a trigger
        // placed over the wrong segment shows up here.
        EXPECT_EQ(chosen, UnderPointer()) << "stopped at " << view.wheel->transform().localEulerAngles().z;

        // The wheel stopped 2 frames ago, 5 s after the press.
        Run(0.45f);
        EXPECT_NEAR(IconScale(*chosen), 0.4f, 0.01f) << "the chosen icon pops";
        for (int i = 0; i < 6; ++i) {
            const auto& other = view.wheel->transform().Find("Segment_" + std::to_string(i))->object();
            if (&other != chosen) {
                EXPECT_FLOAT_EQ(IconScale(other), 0.3f);
            }
        }
        Run(0.5f);
        EXPECT_NEAR(IconScale(*chosen), 0.3f, 0.01f) << "and settles back";
        EXPECT_FALSE(view.spinButton->activeSelf());

        // Brings the time since the stop to about 1.88 s, just past the 1.8 s at which the button
        // returns.
        Run(0.9f);
        const int design = DesignOf(*chosen);
        EXPECT_EQ(view.floorChoice->selectedDesign(), design);
        EXPECT_EQ(view.floorChoice->selectedMaterial(), renovation::FloorDesignOf(design).material);
        EXPECT_TRUE(view.spinButton->activeSelf()) << "back 1.8 s after the stop";
        Run(0.5f);
        EXPECT_FALSE(view.floorChoice->object().activeSelf()) << "the choice view folds away";
        EXPECT_FLOAT_EQ(view.wheelGroup->transform().localPosition().y, groupY);

        // The next pass reads the group's height and clicks the button, so the view must be fully
        // open again first.
        renovation::OpenFortuneView(view); // the next zone's choice
        Run(0.6f);
    }
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

TEST_F(FortuneViewTest, TheUKeyTakesOverARunningSpinAndOnlyItsStopChooses) {
    Open();
    // Called only to seed the generator; this spin is replaced, so its turns don't matter.
    TurnsAfter(5);
    input->QueueKey("U");
    Run(2.0f);
    const float secondTurns = TurnsAfter(77);
    input->QueueKey("U");
    Run(3.5f);
    // The first spin would have stopped and chosen by now; it was taken over.
    Run(1.0f);
    // It is now 6.5 s after the first key press but only 4.5 s into the second spin, so -1, no
    // design, must still stand.
    EXPECT_EQ(view.floorChoice->selectedDesign(), -1);
    EXPECT_EQ(view.chooseUI->transform().localScale().x, 1) << "the key spins without the panel's transition";

    Run(1.0f);
    // The stop angle plus the turns must make whole circles. For 3.25 turns the wheel reads 270,
    // and 270 + 1170 = 1440, exactly four circles.
    EXPECT_NEAR(std::fmod(view.wheel->transform().localEulerAngles().z + 360.0f * secondTurns, 360.0f), 0.0f,
                0.05f);
    platform::SceneObject* chosen = view.chooser->selectedSegment.get();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen, UnderPointer());
    Run(2.0f);
    EXPECT_EQ(view.floorChoice->selectedDesign(), DesignOf(*chosen));
    // A spin from the button would have lifted it by 200.
    EXPECT_FLOAT_EQ(view.wheelGroup->transform().localPosition().y, -150) << "the group was never raised";
}

TEST_F(FortuneViewTest, AWheelThePointerCannotSeeSaysSoOnceAndStillLetsTheFloorBeChosen) {
    // Segments without triggers: nothing ever passes the pointer.
    for (int i = 0; i < 6; ++i) {
        Transform* trigger = view.wheel->transform().Find("Segment_" + std::to_string(i) + "/Trigger");
        ASSERT_NE(trigger, nullptr);
        platform::Destroy(trigger->object());
    }
    Open();
    // Cleared after opening, so the count below covers the spin alone.
    platform::Log::Clear();
    ASSERT_TRUE(view.spinButton->GetComponent<platform::Button>()->Click());
    Run(5.0f + 1.0f);
    // Stops the test unless there is exactly one line, which also makes reading the first line
    // below valid.
    ASSERT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1);
    EXPECT_NE(platform::Log::Lines()[0].text.find("no segment passed the pointer"), std::string::npos);
    // Checked 1 s after the stop, sooner than the 1.8 s an ordinary choice takes to bring the
    // button back.
    EXPECT_EQ(view.floorChoice->selectedDesign(), 0) << "the first design";
    EXPECT_TRUE(view.spinButton->activeSelf());
    EXPECT_EQ(view.wheelGroup->transform().localScale().x, 0) << "the view folds away";
}
