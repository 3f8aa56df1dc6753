/*
 * Steps coroutines owned by scene components through a hand-driven clock and checks in which frame
 * they resume, when they stop and what happens if one throws. Frame() advances Time first, then
 * runs pending starts, updates, the resume phases and last the destroy queue, and the expected
 * frame numbers depend on that order. The routines report through counters or through the global
 * trace, which outlives a test, so each test that reads it clears it first.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

using namespace platform;

namespace {

// Steps the routine phases the way the frame loop does, without the rest of the engine.
class RoutineFixture : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        testsupport::SceneFixture::SetUp();
        // Time is static and keeps its values between tests. Starting from 0 makes the first
        // Frame() call frame 1, the number the tests expect.
        Time::frameCount = 0;
        Time::timeAsDouble = 0;
        Time::time = 0;
    }
    void Frame(bool fixedStep = false) {
        ++Time::frameCount;
        // Time adds up in double and is narrowed afterwards, so float rounding does not build up
        // over the frames and shift the one in which a wait ends.
        Time::timeAsDouble += 1.0 / 60.0;
        Time::time = static_cast<float>(Time::timeAsDouble);
        scene.RunPendingStarts();
        if (fixedStep) scheduler.ResumeFixedStep();
        scene.UpdateAll();
        scheduler.ResumeFrame();
        scheduler.ResumeEndOfFrame();
        // Destruction comes last, so an object destroyed before or during a frame still has its
        // routines resumed in that frame.
        scene.ProcessDestroyQueue();
    }
};

struct Host : Component {};

std::vector<std::string> trace;

Routine Steps() {
    trace.push_back("begin");
    co_await NextFrame();
    trace.push_back("frame " + std::to_string(Time::frameCount));
    co_await Wait(0.5f);
    trace.push_back("waited at " + std::to_string(Time::frameCount));
}

Routine Thrower() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

// The coroutine keeps a reference to the counter, not a copy, so the caller's variable must
// outlive the routine.
Routine EndOfFrameTwice(int& count) {
    co_await EndOfFrame();
    ++count;
    co_await EndOfFrame();
    ++count;
}

} // namespace

TEST_F(RoutineFixture, RunsToFirstWaitThenResumesInItsPhase) {
    trace.clear();
    auto& host = SceneObject::Create("Host").AddComponent<Host>();
    host.StartRoutine(Steps());
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"})) << "runs synchronously up to the first wait";
    Frame();
    EXPECT_EQ(trace.back(), "frame 1");
    // 0.5 s from frame 1's time: the first frame at or after it is frame 31.
    for (int i = 0; i < 29; ++i)
        Frame();
    // This is frame 30, only 29/60 s after the wait began, so the trace still holds just its first
    // two entries.
    EXPECT_EQ(trace.size(), 2u);
    Frame();
    EXPECT_EQ(trace.back(), "waited at 31");
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineFixture, StopsWhenObjectIsDeactivatedAndStaysStopped) {
    trace.clear();
    auto& object = SceneObject::Create("Host");
    auto& host = object.AddComponent<Host>();
    host.StartRoutine(Steps());
    // The object goes inactive while the routine is in its first wait. Sixty frames after
    // reactivation the trace is unchanged, so the routine was dropped and not merely paused.
    object.SetActive(false);
    Frame();
    object.SetActive(true);
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineFixture, StopsWhenObjectIsDestroyed) {
    trace.clear();
    auto& object = SceneObject::Create("Host");
    object.AddComponent<Host>().StartRoutine(Steps());
    Destroy(object);
    Frame(); // the object lives to the end of this frame, so the routine still takes its step
    for (int i = 0; i < 60; ++i)
        Frame();
    // The 60 extra frames are twice what the half-second wait needs, so a routine still alive
    // would have added its third entry.
    EXPECT_EQ(trace, (std::vector<std::string>{"begin", "frame 1"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineFixture, ExceptionIsLoggedWithOwnerAndOthersGoOn) {
    trace.clear();
    auto& host = SceneObject::Create("Faulty").AddComponent<Host>();
    host.StartRoutine(Thrower());
    // Both routines wait for the same frame, so the exception is thrown in the very phase in which
    // this one must still be resumed.
    host.StartRoutine(Steps());
    Frame();
    EXPECT_TRUE(Log::Contains("Faulty (Host) routine: routine failed", LogLevel::Error));
    EXPECT_EQ(trace.back(), "frame 1");
}

TEST_F(RoutineFixture, EndOfFrameWaitsAgainForTheNextFrame) {
    int count = 0;
    SceneObject::Create("Host").AddComponent<Host>().StartRoutine(EndOfFrameTwice(count));
    Frame();
    EXPECT_EQ(count, 1);
    Frame();
    // The second wait starts inside the end-of-frame phase and must not be met by that same phase,
    // or the count would have reached 2 a frame earlier.
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineFixture, InvokeCallsOnceAfterDelay) {
    auto& host = SceneObject::Create("Host").AddComponent<Host>();
    int calls = 0;
    host.Invoke([&] { ++calls; }, 0.1f);
    for (int i = 0; i < 5; ++i)
        Frame();
    // Five frames are about 0.083 s, short of the 0.1 s delay. Ten frames are well past it, and
    // the count of 1 then shows that the call does not repeat.
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineFixture, StopRoutineFromInsideItself) {
    auto& host = SceneObject::Create("Host").AddComponent<Host>();
    int after = 0;
    struct Local {
        static Routine SelfStopping(Host& h, int& after) {
            co_await NextFrame();
            // The routine is running when it is stopped, and a coroutine may be destroyed only
            // while suspended. It therefore runs on to the next co_await and must not be resumed
            // from there.
            h.StopAllRoutines();
            co_await NextFrame();
            ++after;
        }
    };
    host.StartRoutine(Local::SelfStopping(host, after));
    Frame();
    Frame();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scheduler.Count(), 0u);
}

namespace {
// Starts a zero-second wait from its Update, as gameplay does when it defers a step.
struct Deferrer : Component {
    int startedAt = 0, resumedAt = 0;
    void Update() override {
        // Frames count from 1, so 0 can mean "not started" and the wait begins only once.
        if (startedAt != 0) return;
        startedAt = Time::frameCount;
        StartRoutine(WaitNothing());
    }
    Routine WaitNothing() {
        // A zero wait is due immediately, and ResumeFrame follows UpdateAll within the same frame.
        // Without a rule against it, the routine would resume in the frame that started it.
        co_await Wait(0);
        resumedAt = Time::frameCount;
    }
};
} // namespace

TEST_F(RoutineFixture, AWaitNeverEndsInTheFrameItBegan) {
    auto& deferrer = SceneObject::Create("Host").AddComponent<Deferrer>();
    Frame();
    EXPECT_EQ(deferrer.startedAt, 1);
    EXPECT_EQ(deferrer.resumedAt, 0) << "already due, but it began in this frame's Update";
    Frame();
    EXPECT_EQ(deferrer.resumedAt, 2);
}
