/*
 * Runs a whole engine frame by frame and checks where a camera rig puts the main camera. An
 * animator trigger changes the state, the rig maps that state to a virtual camera, and the main
 * camera blends or jumps to its view. When the current state has no view of its own, the active
 * plain cameras compete by priority. Field of view comes back through a callback that stores it in
 * appliedFov. A trigger takes effect in the next frame, so each test sets it first and then runs
 * frames.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/CameraRig.h"

using namespace platform;

namespace {

// An eighth of a second is exact in binary, so eight frames add up to exactly one second of
// blending.
constexpr double kFrame = 0.125;

// The play view at the origin and a close-up 10 units to the right, turned 90 degrees; the
// rig's animator switches between them on "Play" and "OnBoarding".
class CameraRigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        engine.scenes().Add("Cameras", [](Scene&) {});
        engine.Start(0);
        // The transitions name only a target, and each one waits for the trigger that shares its
        // state's name.
        states =
            &SceneObject::Create("StateDrivenCamera")
                 .AddComponent<Animator>(std::make_shared<const AnimatorController>(AnimatorController{
                     .parameters = {{.name = "Play"}, {.name = "OnBoarding"}},
                     .layers = {{.states = {{.name = "Play"}, {.name = "OnBoarding"}},
                                 .transitions = {{.to = "Play", .conditions = {{"Play"}}},
                                                 {.to = "OnBoarding", .conditions = {{"OnBoarding"}}}}}}}));
        play = &Camera("PlayCam", {0, 0, 0}, 0, 60);
        closeUp = &Camera("CloseUpCam", {10, 0, 0}, 90, 40);
        mainCamera = &SceneObject::Create("Main Camera");
    }
    VirtualCamera& Camera(const char* name, Vector3 at, float yaw, float fov, int priority = 10) {
        auto& object = SceneObject::Create(name);
        object.transform().SetPosition(at);
        object.transform().SetEulerAngles({0, yaw, 0});
        return object.AddComponent<VirtualCamera>(
            VirtualCamera::Definition{.fieldOfView = fov, .priority = priority});
    }
    // The animator and the field of view callback are filled in here and replace whatever the
    // caller put in the definition.
    CameraRig& Rig(CameraRig::Definition definition) {
        definition.animator = *states;
        definition.applyFieldOfView = [this](float fov) { appliedFov = fov; };
        return mainCamera->AddComponent<CameraRig>(std::move(definition));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    [[nodiscard]] Vector3 Where() const { return mainCamera->transform().position(); }

    Engine engine;
    Animator* states = nullptr;
    VirtualCamera* play = nullptr;
    VirtualCamera* closeUp = nullptr;
    SceneObject* mainCamera = nullptr;
    float appliedFov = 0;
};

} // namespace

// Each curve runs the same one-second blend over 10 units and is sampled after 2, 4 and 8 frames.
// Linear gives 2.5, 5 and 10, while Cut is at 10 from the first sample.
TEST_F(CameraRigFixture, TriggerOnTheAnimatorBlendsToTheStateView) {
    struct Case {
        CameraBlendCurve curve;
        float atQuarter, atHalf;
    };
    // Ease in-out at a quarter of the way: 3t² − 2t³ = 0.15625.
    for (auto [curve, atQuarter, atHalf] :
         {Case{CameraBlendCurve::Linear, 2.5f, 5.0f}, Case{CameraBlendCurve::EaseInOut, 1.5625f, 5.0f},
          Case{CameraBlendCurve::Cut, 10.0f, 10.0f}}) {
        SCOPED_TRACE(static_cast<int>(curve));
        auto& rig = Rig({.states = {{"Play", *play}, {"OnBoarding", *closeUp}},
                         .defaultBlend = {.duration = 1.0f, .curve = curve}});
        // From the second pass on, the animator is still in "OnBoarding" from the pass before. The
        // new rig must stand at the play view after one frame, without blending over from the
        // close-up.
        states->SetTrigger("Play");
        Frames(1);
        EXPECT_EQ(Where(), Vector3(0, 0, 0));
        EXPECT_EQ(rig.activeCamera(), play);

        states->SetTrigger("OnBoarding");
        Frames(1); // the state changes; the blend starts here
        EXPECT_EQ(rig.activeCamera(), closeUp);
        Frames(2);
        EXPECT_NEAR(Where().x, atQuarter, 1e-4f);
        Frames(2);
        EXPECT_NEAR(Where().x, atHalf, 1e-4f);
        if (curve == CameraBlendCurve::Linear) {
            // Halfway, the yaw is midway between 0 and 90 degrees and the field of view midway
            // between 60 and 40.
            EXPECT_NEAR(Math::Angle(mainCamera->transform().rotation(), Math::Euler(0, 45, 0)), 0, 0.05f);
            EXPECT_NEAR(appliedFov, 50, 1e-4f);
        }
        Frames(4);
        EXPECT_NEAR(Where().x, 10, 1e-4f);
        EXPECT_FALSE(rig.isBlending());
        EXPECT_NEAR(appliedFov, 40, 1e-4f);
        // The next pass adds its own rig to the same main camera, so the old one is removed and a
        // frame is run in between.
        Destroy(rig);
        Frames(1);
    }
}

TEST_F(CameraRigFixture, ShowingAndHidingPlainCamerasSwitchesTheView) {
    // Only the close-up is a state view; in "Play" the plain cameras decide.
    Rig({.states = {{"OnBoarding", *closeUp}}, .defaultBlend = {.duration = 0}});
    closeUp->priority = 100; // a state view never competes as a plain one
    VirtualCamera& choose = Camera("ChooseCam", {0, 5, 0}, 0, 60);
    VirtualCamera& low = Camera("LowCam", {0, 9, 0}, 0, 60, 5);
    // Both are hidden before the first frame, which leaves PlayCam as the only plain camera on
    // show.
    choose.object().SetActive(false);
    low.object().SetActive(false);
    Frames(1);
    EXPECT_EQ(Where(), play->transform().position());

    choose.object().SetActive(true);
    Frames(1);
    EXPECT_EQ(Where(), choose.transform().position()) << "equal priority: the one shown last";
    low.object().SetActive(true);
    Frames(1);
    EXPECT_EQ(Where(), choose.transform().position()) << "a lower priority does not take over";
    choose.object().SetActive(false);
    Frames(1);
    // LowCam is still shown, but its priority of 5 loses to PlayCam's 10.
    EXPECT_EQ(Where(), play->transform().position());

    states->SetTrigger("OnBoarding");
    Frames(1);
    // The state view wins over every plain camera, and with a duration of 0 it is in place within
    // the same frame.
    EXPECT_EQ(Where(), closeUp->transform().position());
    states->SetTrigger("Play");
    Frames(1);
    EXPECT_EQ(Where(), play->transform().position());
}

TEST_F(CameraRigFixture, ViewFollowsItsTargetAndLooksAtIt) {
    Transform& follower = SceneObject::Create("Follower").transform();
    follower.SetPosition({2, 0, 0});
    closeUp->follow = follower;
    closeUp->followOffset = {0, 5, -5};
    closeUp->lookAt = follower;
    Rig({.states = {{"OnBoarding", *closeUp}}, .defaultBlend = {.duration = 0}});
    states->SetTrigger("OnBoarding");
    Frames(1);
    // Moving the target after the view has settled shows that the position is worked out anew each
    // frame: (4, 0, 0) plus the offset gives (4, 5, -5).
    follower.SetPosition({4, 0, 0});
    Frames(1);
    EXPECT_EQ(Where(), Vector3(4, 5, -5));
    const Vector3 forward = mainCamera->transform().forward();
    // From there the target lies along (0, -5, 5), which at unit length is (0, -√0.5, √0.5).
    EXPECT_NEAR(forward.y, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-5f);
}
