/*
 * Steps Animator components through an engine with an empty scene and checks their state changes,
 * parameters, clip events and blended poses. A test builds a controller from the small helpers,
 * sets parameters, and then runs frames, since the tests look for a transition only after a frame
 * has passed. The log is shared by the whole process, so it is cleared before each test that may
 * count its lines. Tests that loop build a new animator in each pass, while the engine and its
 * scene stay the same.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace platform;

namespace {

// Frames of 0.125 s: exact in binary, so clip ends and event times fall on known frames.
constexpr double kFrame = 0.125;

class AnimatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // SceneObject::Create is given no scene, so one has to be running before Make is called.
        engine.scenes().Add("Anim", [](Scene&) {});
        engine.Start(0);
    }
    void Frames(int count, double dt = kFrame) {
        for (int i = 0; i < count; ++i)
            engine.Frame(dt);
    }
    // The controller moves into a shared const object, so a test cannot change it once the
    // animator runs. The returned reference lasts as long as the object it was created on.
    Animator& Make(AnimatorController controller, const char* name = "Hero") {
        return SceneObject::Create(name).AddComponent<Animator>(
            std::make_shared<const AnimatorController>(std::move(controller)));
    }
    Engine engine;
};

// Sets no type and so relies on the default being a trigger; the wrong-type warning for "Walk"
// further down depends on that too.
AnimatorParameter Trigger(const char* name) { return {.name = name}; }
AnimatorParameter Bool(const char* name) { return {.name = name, .type = AnimatorParameterType::Bool}; }
// Without a clip name the state has no clip at all, and its duration and looping arguments are
// ignored.
AnimatorState State(const char* name, const char* clip = nullptr, float duration = 1, bool looping = true) {
    AnimatorState state{.name = name};
    if (clip) state.clip = AnimationClip{.name = clip, .duration = duration, .isLooping = looping};
    return state;
}
// One condition that names just the trigger, with no exit time or blend, so the move waits for the
// trigger alone.
AnimatorTransition On(const char* from, const char* to, const char* trigger) {
    return {.from = from, .to = to, .conditions = {{trigger}}};
}

// Counts matching lines, not matches within a line, which is what the warn-once checks need.
int CountLines(std::string_view fragment) {
    const auto& lines = Log::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

} // namespace

TEST_F(AnimatorFixture, TriggerMovesStateAndIsConsumed) {
    // Both layers wait for the same trigger, so using it up in layer 0 must not hide it from layer
    // 1 in that frame.
    auto& anim = Make({.parameters = {Trigger("Walk"), Trigger("Idle")},
                       .layers = {{.states = {State("Idle", "NeutralIdle"), State("Walk", "Walk")},
                                   .transitions = {On("Idle", "Walk", "Walk"), On("Walk", "Idle", "Idle")}},
                                  {.states = {State("Rest"), State("Step")},
                                   .transitions = {On("Rest", "Step", "Walk")}}}});
    EXPECT_EQ(anim.GetCurrentStateName(0), "Idle");
    anim.SetTrigger("Walk");
    Frames(1);
    EXPECT_EQ(anim.GetCurrentStateName(0), "Walk");
    EXPECT_EQ(anim.GetCurrentStateName(1), "Step") << "one trigger moves every layer that waits for it";
    anim.SetTrigger("Idle");
    // The first frame returns to Idle; the second gives a Walk trigger that was not consumed the
    // chance to show itself.
    Frames(2);
    EXPECT_EQ(anim.GetCurrentStateName(0), "Idle") << "a leftover Walk would have walked again";
}

TEST_F(AnimatorFixture, PendingTriggerWaitsUntilUsedOrReset) {
    for (const bool reset : {false, true}) {
        auto& anim =
            Make({.parameters = {Trigger("Walk"), Trigger("Hit")},
                  .layers = {{.states = {State("Idle"), State("Walk"), State("Hit")},
                              .transitions = {On("Idle", "Walk", "Walk"), On("Walk", "Hit", "Hit")}}}});
        anim.SetTrigger("Hit"); // nothing leaves Idle on Hit: it stays pending
        Frames(1);
        EXPECT_EQ(anim.GetCurrentStateName(0), "Idle");
        if (reset) anim.ResetTrigger("Hit");
        anim.SetTrigger("Walk");
        // Two frames leave room for both steps: Idle to Walk, then Walk to Hit if the old trigger
        // is still pending.
        Frames(2);
        EXPECT_EQ(anim.GetCurrentStateName(0), reset ? "Walk" : "Hit") << "reset " << reset;
    }
}

// The transition without a `from` applies in whatever state the layer is in, so it can also target
// the state already playing. `canTransitionToSelf` decides whether that restarts it.
TEST_F(AnimatorFixture, AnyStateTriggerRestartsTheStateOnlyWhenAllowed) {
    for (const bool toSelf : {true, false}) {
        auto& anim = Make(
            {.parameters = {Trigger("Idle"), Trigger("Walk")},
             .layers = {
                 {.states = {State("Idle", "NeutralIdle"), State("Walk", "Walk")},
                  .transitions = {{.to = "Idle", .conditions = {{"Idle"}}, .canTransitionToSelf = toSelf},
                                  On("Idle", "Walk", "Walk")}}}});
        Frames(2);
        anim.SetTrigger("Idle"); // already idle
        Frames(1);
        // Three frames of 0.125 s make 0.375 s if the state played on; a restart reads 0 in the
        // frame that enters it.
        EXPECT_EQ(anim.GetCurrentStateTime(0), toSelf ? 0.0f : 0.375f) << "to self " << toSelf;
        anim.SetTrigger("Walk");
        Frames(1);
        // Refused, the Idle trigger stayed pending and pulls the walk straight back.
        Frames(1);
        EXPECT_EQ(anim.GetCurrentStateName(0), toSelf ? "Walk" : "Idle") << "to self " << toSelf;
    }
}

TEST_F(AnimatorFixture, BoolsHoldTheirTransitionsWhileTheyLast) {
    auto& anim = Make(
        {.parameters = {Bool("isHolding"),
                        {.name = "isCleaning", .type = AnimatorParameterType::Bool, .defaultBool = true}},
         .layers = {
             {.states = {State("Walk"), State("Carry")},
              .transitions = {{.from = "Walk", .to = "Carry", .conditions = {{"isHolding", true}}},
                              {.from = "Carry", .to = "Walk", .conditions = {{"isHolding", false}}}}}}});
    EXPECT_FALSE(anim.GetBool("isHolding"));
    EXPECT_TRUE(anim.GetBool("isCleaning"));
    anim.SetBool("isHolding", true);
    // Three frames, not one: were the bool reset after use, the opposite transition would lead
    // back to Walk on the next frame.
    Frames(3);
    EXPECT_EQ(anim.GetCurrentStateName(0), "Carry");
    EXPECT_TRUE(anim.GetBool("isHolding")) << "a bool is not consumed";
    anim.SetBool("isHolding", false);
    Frames(1);
    EXPECT_EQ(anim.GetCurrentStateName(0), "Walk");
}

TEST_F(AnimatorFixture, ReportsTheClipOfEachLayer) {
    auto& anim = Make({.layers = {{.states = {State("Walk", "Walk")}},
                                  {.states = {State("Empty")}},
                                  {.states = {State("Idle", "NeutralIdle")}}}});
    // Layer 1 has a state without a clip, and layers 3 and -1 do not exist; all three give an
    // empty name. Layer 2 tells the clip's name from the state's.
    for (auto [layer, clip] : {std::pair{0, "Walk"}, {1, ""}, {2, "NeutralIdle"}, {3, ""}, {-1, ""}}) {
        EXPECT_EQ(anim.GetCurrentClipName(layer), clip) << "layer " << layer;
    }
    // An animator without a controller has no layers, and asking for layer 0 is still allowed.
    auto& bare = SceneObject::Create("Bare").AddComponent<Animator>();
    EXPECT_EQ(bare.GetCurrentClipName(0), "");
}

// The way back has an exit time and no condition, so only the end of the clip can trigger it.
// Entering takes one frame at time 0; three more reach 0.375 s and the fourth 0.5 s. Landing
// exactly on the end counts as reaching it.
TEST_F(AnimatorFixture, EndOfClipLeavesTheState) {
    auto& anim = Make({.parameters = {Trigger("Hit")},
                       .layers = {{.states = {State("Idle"), State("Hit", "Swing", 0.5f, false)},
                                   .transitions = {On("Idle", "Hit", "Hit"),
                                                   {.from = "Hit", .to = "Idle", .hasExitTime = true}}}}});
    anim.SetTrigger("Hit");
    Frames(1);
    Frames(3); // 0.375 s into the swing
    EXPECT_EQ(anim.GetCurrentClipName(0), "Swing");
    Frames(1); // 0.5 s: the end
    EXPECT_EQ(anim.GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorFixture, EventFiresOncePerPlayOfItsClip) {
    // The event at 0 has to fire on entry, before any time has passed in the clip.
    AnimationClip swing{.name = "Swing", .duration = 0.5f, .events = {{0.0f, "Raise"}, {0.25f, "Break"}}};
    auto& anim = Make({.parameters = {Trigger("Hit"), Trigger("Idle")},
                       .layers = {{.states = {State("Idle"), {.name = "Hit", .clip = swing}},
                                   .transitions = {On("Idle", "Hit", "Hit"), On("Hit", "Idle", "Idle")}}}});
    int raised = 0, broke = 0;
    anim.AddEventHandler("Raise", [&] { ++raised; });
    anim.AddEventHandler("Break", [&] { ++broke; });
    anim.SetTrigger("Hit");
    // One frame enters the state and nine add 1.125 s. A looping clip would have raised at 0, 0.5
    // and 1.0 s, three times instead of once.
    Frames(10); // well past the end of the clip, which holds its last pose
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(broke, 1);
    anim.SetTrigger("Idle");
    // The state must really be left for a frame, or the second Hit would have no transition from
    // Idle to use.
    Frames(1);
    anim.SetTrigger("Hit");
    Frames(10);
    EXPECT_EQ(raised, 2) << "entering the state anew plays the clip again";
    EXPECT_EQ(broke, 2);
}

TEST_F(AnimatorFixture, LoopingClipFiresItsEventEveryCycle) {
    struct Case {
        double frame;
        int frames;
        int expected;
    };
    // Twelve frames of 0.125 s cover 1.5 s, with events at 0.25, 0.75 and 1.25 s. Two frames of 1
    // s cover two whole cycles each, so one frame must fire the event twice, four times in all.
    for (auto [frame, frames, expected] : {Case{kFrame, 12, 3}, Case{1.0, 2, 4}}) {
        AnimationClip step{.name = "Walk", .duration = 0.5f, .isLooping = true, .events = {{0.25f, "Step"}}};
        auto& anim = Make({.layers = {{.states = {{.name = "Walk", .clip = step}}}}});
        int steps = 0;
        anim.AddEventHandler("Step", [&] { ++steps; });
        Frames(frames, frame);
        EXPECT_EQ(steps, expected) << frames << " frames of " << frame << " s";
        anim.SetEnabled(false); // its handler counts into this iteration's `steps`
        // Destruction waits for the end of a frame, so without the disabling the old animator
        // would still run in the next pass, calling a handler whose `steps` is gone.
        Destroy(anim.object());
    }
}

TEST_F(AnimatorFixture, EventSkipsHandlersOfDestroyedOwnersAndWarnsOnceWhenUnhandled) {
    AnimationClip swing{.name = "Swing", .duration = 0.5f, .isLooping = true, .events = {{0.25f, "Break"}}};
    auto& anim = Make({.layers = {{.states = {{.name = "Hit", .clip = swing}}}}});
    // Has no controller and plays nothing; it only owns the handler, which is meant to stop with
    // it.
    auto& relay = SceneObject::Create("Relay").AddComponent<Animator>();
    int calls = 0;
    anim.AddEventHandler("Break", relay, [&] { ++calls; });
    Frames(4);
    EXPECT_EQ(calls, 1);
    Destroy(relay.object());
    // The relay goes at the end of the first of these frames, at 0.625 s. The event then comes at
    // 0.75 and 1.25 s with nobody to take it, yet one warning is expected for both.
    Frames(8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CountLines("no handler for animation event \"Break\" of clip \"Swing\""), 1);
}

TEST_F(AnimatorFixture, UnknownParametersWarnOnceNamingTheObject) {
    auto& anim =
        Make({.parameters = {Trigger("Walk"), Bool("isHolding")}, .layers = {{.states = {State("Idle")}}}},
             "Hero");
    // Asked twice on purpose: the second request must not add a second line.
    anim.SetTrigger("Jump");
    anim.SetTrigger("Jump");
    // The name exists but with the other type. That gets its own warning, apart from the one for
    // unknown names, and none of them counts as an error.
    anim.SetBool("Walk", true);
    anim.SetTrigger("isHolding");
    EXPECT_FALSE(anim.GetBool("Missing"));
    Frames(1);
    EXPECT_EQ(CountLines("Hero (Animator): no animation parameter \"Jump\""), 1);
    EXPECT_TRUE(Log::Contains("animation parameter \"Walk\" is a trigger, not a bool", LogLevel::Warning));
    EXPECT_TRUE(
        Log::Contains("animation parameter \"isHolding\" is a bool, not a trigger", LogLevel::Warning));
    EXPECT_TRUE(Log::Contains("no animation parameter \"Missing\"", LogLevel::Warning));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(AnimatorFixture, BlendFadesFromTheLeavingPose) {
    // Makes a pose that sets the x of the root's first child and ignores the clip time, so any
    // value between 0 and 1 can come only from the blend.
    const auto placeArm = [](float x) {
        return [x](SceneObject& root, float) { root.transform().GetChild(0).SetLocalPosition({x, 0, 0}); };
    };
    auto& anim = Make(
        {.parameters = {Trigger("Walk")},
         .layers = {
             {.states = {{.name = "Idle", .clip = AnimationClip{.name = "NeutralIdle", .pose = placeArm(0)}},
                         {.name = "Walk", .clip = AnimationClip{.name = "Walk", .pose = placeArm(1)}}},
              .transitions = {{.to = "Walk",
                               .conditions = {{"Walk"}},
                               .blendDuration = 0.5f,
                               .canTransitionToSelf = false}}}}});
    // Added before the first frame, because both poses reach for child 0 as soon as they are
    // applied.
    Transform& arm = anim.object().AddChild("Arm").transform();
    Frames(1);
    anim.SetTrigger("Walk");
    Frames(1); // the transition fires: the fade starts from the idle pose
    EXPECT_EQ(anim.GetCurrentClipName(0), "Walk");
    EXPECT_TRUE(anim.IsInTransition(0));
    // The fade lasts 0.5 s, four frames. Two of them are half of it, so x is 0.5; two more finish
    // it at 1.
    Frames(2);
    EXPECT_NEAR(arm.localPosition().x, 0.5f, 1e-5f);
    Frames(2);
    EXPECT_FALSE(anim.IsInTransition(0));
    EXPECT_FLOAT_EQ(arm.localPosition().x, 1.0f);
}
