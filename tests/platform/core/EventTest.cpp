/*
 * Exercises Event through a shared call list: handlers push a tag into it, and the tests compare
 * the list with the expected order after Invoke. A handler is a component method or a function
 * whose owner may be null, and it can be taken out by object and method, by id, by owner or with
 * the whole list. The tests also fix what happens when the list changes during a raise, when an
 * owner is destroyed and when a handler throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/SceneFixture.h"

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/routine/RoutineScheduler.h"

using namespace platform;

namespace {

// Being global it outlives a single test, so SetUp empties it; tests with several stages clear it
// again in between.
std::vector<std::string> calls;

struct Listener : Component {
    std::string label = "l";
    void Hear() { calls.push_back(label + ".Hear"); }
    void Other() { calls.push_back(label + ".Other"); }
};

// The empty body gives an owner whose type differs from the class that &Listener::Hear belongs to.
struct DerivedListener : Listener {};

struct Faulty : Component {
    void Fail() { throw std::runtime_error("boom"); }
};

class EventFixture : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        testsupport::SceneFixture::SetUp();
        calls.clear();
    }
    Listener& MakeListener(const std::string& label) {
        auto& listener = SceneObject::Create(label).AddComponent<Listener>();
        listener.label = label;
        return listener;
    }
    Event event{"OnTest"};
};

} // namespace

TEST_F(EventFixture, RunsHandlersInTheOrderAdded) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    event.Add(&b, &Listener::Hear);
    event.Add(&a, [] { calls.push_back("fn"); });
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear); // twice added runs twice
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Hear", "fn", "a.Hear", "b.Hear"}));
    Event empty{"OnNothing"};
    empty.Invoke(); // no handler: nothing happens
}

TEST_F(EventFixture, RemoveComparesObjectAndMethod) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Other);
    event.Add(&a, &Listener::Hear);

    event.Remove(&b, &Listener::Other); // never added: nothing happens
    // The list stands at a.Hear, b.Hear, a.Other, a.Hear. Dropping the first match instead would
    // leave b.Hear, a.Other, a.Hear.
    event.Remove(&a, &Listener::Hear);  // the later of the two goes
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Hear", "b.Hear", "a.Other"}));

    calls.clear();
    event.Remove(&b, &Listener::Hear);
    event.Remove(&a, &Listener::Hear);
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Other"}));
}

TEST_F(EventFixture, MethodOfABaseClassIsAddedAndRemovedThroughTheDerivedOwner) {
    auto& d = SceneObject::Create("d").AddComponent<DerivedListener>();
    d.label = "d";
    event.Add(&d, &Listener::Hear);
    event.Invoke();
    event.Remove(&d, &Listener::Hear);
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Hear"}));
}

TEST_F(EventFixture, ARaiseRunsOverTheListAsItStoodWhenItBegan) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    auto& c = MakeListener("c");
    // Changes the event from inside its own raise. The first raise runs a.first and b.Hear
    // although b is removed and c added meanwhile. The second runs a.first and c.Hear, and adds
    // another c.Hear that would show up in a third.
    event.Add(&a, [&] {
        calls.push_back("a.first");
        event.Remove(&b, &Listener::Hear);
        event.Add(&c, &Listener::Hear);
    });
    event.Add(&b, &Listener::Hear);
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "b.Hear"}))
        << "removed during the raise still runs";
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "c.Hear"}))
        << "added during a raise runs from the next one, once per raise that saw it";
}

TEST_F(EventFixture, HandlersOfADestroyedOwnerAreSkippedAndDropped) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    event.Add(&a, &Listener::Hear);
    event.Add(&a, [] { calls.push_back("a.fn"); });
    event.Add(&b, &Listener::Hear);
    event.Add(nullptr, [] { calls.push_back("ownerless"); });
    // Destroy just queues the object, so both handlers owned by a still run in the raise that
    // follows.
    Destroy(a.object());
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Hear", "a.fn", "b.Hear", "ownerless"}))
        << "destruction waits for the end of the frame";
    EXPECT_EQ(event.handlerCount(), 4u);

    scene.ProcessDestroyQueue();
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Hear", "ownerless"}));
    // Of the four handlers the two owned by a are gone. The ownerless one has no lifetime to
    // follow and stays.
    EXPECT_EQ(event.handlerCount(), 2u);
}

TEST_F(EventFixture, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    auto& faulty = SceneObject::Create("Root").AddChild("Broken").AddComponent<Faulty>();
    auto& b = MakeListener("b");
    event.Add(&faulty, &Faulty::Fail);
    event.Add(&b, &Listener::Hear);
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Hear"}));
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    // The line is put together from the owner's path, the component type, the event's name as
    // given in the fixture, and the exception text.
    EXPECT_EQ(Log::Lines().back().text, "Root/Broken (Faulty) OnTest handler: boom");
}

TEST_F(EventFixture, FunctionHandlersAreRemovedByIdOrByOwner) {
    auto& a = MakeListener("a");
    auto& b = MakeListener("b");
    // The id picks out one function handler, so a.fn2 stays although it has the same owner.
    const EventHandlerId first = event.Add(&a, [] { calls.push_back("a.fn1"); });
    event.Add(&a, [] { calls.push_back("a.fn2"); });
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Remove(first);
    event.Remove(first); // gone already: nothing happens
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.fn2", "a.Hear", "b.Hear"}));

    calls.clear();
    // Takes functions and methods alike: a.fn2 and a.Hear both go.
    event.RemoveOwnedBy(&a);
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Hear"}));

    event.Clear();
    EXPECT_EQ(event.handlerCount(), 0u);
}
