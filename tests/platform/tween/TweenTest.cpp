/*
 * Checks the life of a tween: waiting out its delay, completing, being killed or completed by
 * hand, and losing its target or owner. The tests count frames of the fixture's clock, because the
 * exact frame on which a callback runs is part of what is checked. Several tests start or kill
 * tweens from inside a callback, that is, while the system is still advancing the others. The
 * active count shows at the end whether finished tweens were really dropped.
 */
#include <stdexcept>
#include <vector>

#include "TweenFixture.h"

using namespace platform;
using tweentest::Holder;
using tweentest::TweenFixture;

TEST_F(TweenFixture, NothingMovesDuringTheDelayAndTheStartIsReadWhenItEnds) {
    auto& object = Create("Mover");
    int completions = 0;
    Tween::Move(object, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Frames(10);
    EXPECT_EQ(object.transform().position(), Math::Zero);
    object.transform().SetPosition({5, 0, 0}); // moved by someone else while the tween waits
    // This makes 29 frames in all, one short of the 30 that the half-second delay takes.
    Frames(19);
    EXPECT_EQ(object.transform().position(), (Vector3{5, 0, 0})) << "the delay is not over yet";
    // The first of these ends the delay and the other 30 are half of the move, so from 5 towards
    // 10 it is at 7.5.
    Frames(31); // 0.5 s of the move
    EXPECT_NEAR(object.transform().position().x, 7.5f, 1e-4f)
        << "half way from where it was when the delay ended";
    Frames(29);
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(object.transform().position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, CompletionRunsOnceOnTheFrameTheEndIsReached) {
    struct Case {
        float duration;
        int framesToEnd;
    };
    for (const Case c : {Case{0.5f, 30}, Case{1.0f, 60}, Case{0.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration);
        auto& object = Create("Grower");
        std::vector<Vector3> seenAtCompletion;
        Tween::Scale(object, 3.0f, c.duration).OnComplete([&] {
            seenAtCompletion.push_back(object.transform().localScale());
        });
        // For the zero duration this runs no frame at all, so the check below shows that creating
        // the tween does not yet apply its end value.
        Frames(c.framesToEnd - 1);
        EXPECT_TRUE(seenAtCompletion.empty());
        EXPECT_NE(object.transform().localScale(), Vector3(3.0f));
        Frame();
        ASSERT_EQ(seenAtCompletion.size(), 1u);
        EXPECT_EQ(seenAtCompletion[0], Vector3(3.0f)) << "the end value is set before the callback runs";
        Frames(5);
        EXPECT_EQ(seenAtCompletion.size(), 1u);
        EXPECT_EQ(TweenSystem::ActiveCount(), 0u);
    }
}

TEST_F(TweenFixture, DeadTargetOrOwnerEndsTheTweenSilently) {
    enum class Victim { Target, TiedOwner, ValueOwner };
    for (const Victim victim : {Victim::Target, Victim::TiedOwner, Victim::ValueOwner}) {
        SCOPED_TRACE(static_cast<int>(victim));
        auto& target = Create("Target");
        auto& owner = Create("Owner").AddComponent<Holder>();
        int completions = 0, updates = 0;
        // A value tween has only an owner, while the move has both a target and a separately tied
        // owner, so losing either one can be tried alone.
        if (victim == Victim::ValueOwner) {
            Tween::Float(owner, 0, 1, 1.0f, [&](float) { ++updates; }).OnComplete([&] { ++completions; });
        } else {
            Tween::Move(target, {10, 0, 0}, 1.0f).SetOwner(owner).OnComplete([&] { ++completions; });
        }
        Frames(10);
        if (victim == Victim::Target) {
            Destroy(target);
        } else {
            Destroy(owner);
        }
        Frame(); // destruction happens at the end of this frame
        const int updatesBefore = updates;
        // Read after the destroying frame, since tweens advance before the destroy queue and may
        // still step once in it. The position is only read where the target outlives its tween;
        // elsewhere zero stands in for it.
        const Vector3 positionBefore =
            victim == Victim::TiedOwner ? target.transform().position() : Math::Zero;
        Frames(60);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(updates, updatesBefore);
        if (victim == Victim::TiedOwner) {
            EXPECT_EQ(target.transform().position(), positionBefore);
        }
        EXPECT_EQ(TweenSystem::ActiveCount(), 0u);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

TEST_F(TweenFixture, CallbacksMayStartTweensThatBeginNextFrame) {
    auto& object = Create("Hopper");
    auto& owner = object.AddComponent<Holder>();
    int secondDone = 0;
    Tween::MoveX(object, 1, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        Tween::MoveX(object, 2, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++secondDone; });
    });
    // An update callback that starts many tweens each frame makes the new-tween list grow while
    // tweens are being walked.
    int started = 0;
    Tween::Float(owner, 0, 1, 0.1f, [&](float) {
        for (int i = 0; i < 50; ++i, ++started)
            Tween::ScaleZ(object, 1.0f + static_cast<float>(i), 0.05f);
    });
    // 0.1 s is 6 frames, so the first move ends here and its callback starts the second. That one
    // takes its first step in the next frame, to 1 + 1/6. The float tween calls back in the same 6
    // frames and starts 50 tweens each time, which gives the 300 below.
    Frames(6);
    EXPECT_EQ(object.transform().position().x, 1.0f)
        << "the second move has not advanced in the frame it was made";
    Frame();
    EXPECT_NEAR(object.transform().position().x, 1.0f + 1.0f / 6.0f, 1e-4f);
    Frames(10);
    EXPECT_EQ(object.transform().position().x, 2.0f);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(started, 300);
    EXPECT_EQ(TweenSystem::ActiveCount(), 0u);
}

TEST_F(TweenFixture, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    auto& a = Create("A");
    auto& b = Create("B");
    int completions = 0;
    TweenHandle killed = Tween::MoveX(a, 10, 1.0f).OnComplete([&] { ++completions; });
    TweenHandle completed = Tween::MoveZ(b, 10, 1.0f).OnComplete([&] { ++completions; });
    Frames(10);
    // Read just before the kill, so the later comparison shows that killing neither jumps to the
    // end nor lets the tween run on.
    const float stoppedAt = a.transform().position().x;
    killed.Kill();
    completed.Complete();
    EXPECT_FALSE(killed.isActive());
    EXPECT_FALSE(completed.isActive());
    // Only Complete runs the callback, and it does so at once, without waiting for a frame.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(b.transform().position().z, 10.0f);
    Frames(60);
    EXPECT_EQ(a.transform().position().x, stoppedAt);
    EXPECT_EQ(completions, 1);
    completed.Complete(); // an ended tween stays ended
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, KillByTargetTakesEveryTweenOfItAndNoOther) {
    auto& a = Create("A");
    auto& b = Create("B");
    auto& owner = a.AddComponent<Holder>();
    int completions = 0;
    Tween::Move(a, Math::One, 1.0f).OnComplete([&] { ++completions; });
    Tween::Scale(a.transform(), 2.0f, 1.0f).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Tween::Float(owner, 0, 1, 1.0f, [](float) {}).OnComplete([&] { ++completions; });
    Tween::Move(b, Math::One, 1.0f);
    Frame();
    // The two are the move and the scale that is still waiting out its delay. The float tween is
    // not counted, because its target is the Holder component and not the object that carries it.
    EXPECT_EQ(Tween::Kill(a), 2u) << "the transform and its object are one target";
    EXPECT_EQ(Tween::Complete(owner), 1u);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenSystem::ActiveCount(), 1u);
    Tween::Move(b, Math::Zero, 1.0f).OnComplete([&] { ++completions; });
    // Both moves of b are completed in the order they were made, so the one to zero writes last.
    // Only the second has a callback, which takes the count from 1 to 2.
    EXPECT_EQ(Tween::Complete(Ref<SceneObject>(b)), 2u);
    EXPECT_EQ(b.transform().position(), Math::Zero) << "the later tween of the same property wins";
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenFixture, StaleHandleDoesNotReachANewTweenInItsSlot) {
    auto& object = Create("A");
    TweenHandle first = Tween::Scale(object, 2.0f, 0.0f);
    Frames(2); // ends and is swept; its slot is free again
    TweenHandle second = Tween::Scale(object, 3.0f, 1.0f);
    first.Kill();
    // If the old handle still reached the slot, the 5 s delay would keep the new tween from
    // getting to 3 within the 60 frames below.
    first.SetEase(Ease::Linear).SetDelay(5);
    EXPECT_TRUE(second.isActive());
    Frames(60);
    EXPECT_EQ(object.transform().localScale(), Vector3(3.0f));
}

TEST_F(TweenFixture, FaultInACallbackIsLoggedOnceAndOtherTweensGoOn) {
    auto& owned = Create("Owned");
    auto& owner = owned.AddComponent<Holder>();
    auto& bystander = Create("Bystander");
    int bystanderDone = 0;
    Tween::Float(owner, 0, 1, 1.0f, [](float) { throw std::runtime_error("boom"); });
    Tween::Float(bystander, 0, 1, 0.2f, [](float) {}).OnComplete([] { throw std::runtime_error("bang"); });
    Tween::Move(bystander, Math::One, 1.0f).OnComplete([&] { ++bystanderDone; });
    // The first fault comes in frame 1 and the second when the 0.2 s tween completes, about frame
    // 12. The one-second move shares its target with the second faulty tween and must still
    // finish.
    Frames(61);
    EXPECT_TRUE(Log::Contains("Owned (tweentest::Holder) tween callback: boom", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("tween callback: bang", LogLevel::Error));
    EXPECT_EQ(Log::Count(LogLevel::Error), 2) << "a faulty tween ends rather than logging every frame";
    EXPECT_EQ(bystanderDone, 1);
    EXPECT_EQ(bystander.transform().position(), Math::One);
}

TEST_F(TweenFixture, KillAllFromInsideACallbackIsSafe) {
    auto& object = Create("A");
    int later = 0;
    for (int i = 0; i < 5; ++i)
        Tween::MoveY(object, 1, 0.5f);
    Tween::MoveX(object, 1, 0.1f).OnComplete([&] {
        // The kill happens while the system is walking its tweens, and the move started right
        // after it must survive, so KillAll may only take what existed when it was called.
        TweenSystem::KillAll();
        Tween::MoveZ(object, 1, 0.1f).OnComplete([&] { ++later; });
    });
    Frames(6);
    EXPECT_EQ(TweenSystem::ActiveCount(), 1u) << "only the tween started after the kill is left";
    Frames(6);
    EXPECT_EQ(later, 1);
    EXPECT_LT(object.transform().position().y, 1.0f);
}
