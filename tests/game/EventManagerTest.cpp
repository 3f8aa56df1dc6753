/*
 * Tests the static event hub and the pinning that StoreManager does, on one small scene. SetUp
 * starts the engine before a test raises anything, so the subscriptions made in Awake are already
 * in place. The listener appends the name of each event it hears to `raised`, and the tests
 * compare that whole list, which catches wrong order, duplicates and stray events as well as
 * missing ones.
 */
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "_Managers/StoreManager.h"
#include "platform/core/Transform.h"

namespace {

std::vector<std::string> raised;

struct AllEvents : platform::Component {
    void Awake() override {
        EventManager::OnSceneStart.Add(this, [] { raised.push_back("OnSceneStart"); });
        EventManager::OnGameStart.Add(this, [] { raised.push_back("OnGameStart"); });
        EventManager::OnWin.Add(this, [] { raised.push_back("OnWin"); });
        EventManager::OnLose.Add(this, [] { raised.push_back("OnLose"); });
        EventManager::OnSceneEnd.Add(this, [] { raised.push_back("OnSceneEnd"); });
    }
};

class EventManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The list outlives the fixture, so entries from an earlier test would break the exact
        // comparisons.
        raised.clear();
        engine.scenes().Add("Props", [](platform::Scene& scene) {
            auto& parent = scene.CreateObject("Parent");
            // The offset and quarter turn make local and world values differ: a store at local
            // zero would stand at (4, 5, 6) in the world.
            parent.transform().SetPosition({4, 5, 6});
            parent.transform().SetEulerAngles({0, 90, 0});
            parent.AddChild("Store").AddComponent<StoreManager>();
            scene.CreateObject("Listener").AddComponent<AllEvents>();
        });
        engine.Start(0);
    }
};

} // namespace

TEST_F(EventManagerTest, EachRaiseOperationInvokesItsOwnEvent) {
    EventManager::SceneStartEvent();
    EventManager::GameStartEvent();
    EventManager::WinEvent();
    EventManager::LoseEvent();
    EventManager::SceneEndEvent();
    EXPECT_EQ(raised,
              (std::vector<std::string>{"OnSceneStart", "OnGameStart", "OnWin", "OnLose", "OnSceneEnd"}));
}

TEST_F(EventManagerTest, EventsAreRaisedByEitherName) {
    EXPECT_TRUE(EventManager::RaiseByName("OnWin"));
    // The name of the raise method works as well as that of the event; both end up at the same
    // handlers.
    EXPECT_TRUE(EventManager::RaiseByName("SceneEndEvent"));
    EXPECT_FALSE(EventManager::RaiseByName("OnNothing"));
    EXPECT_EQ(raised, (std::vector<std::string>{"OnWin", "OnSceneEnd"}));
}

TEST_F(EventManagerTest, StoreManagerPinsItsObjectToTheOriginEveryFrame) {
    platform::Transform& store = engine.scene()->FindPath("Parent/Store")->transform();
    store.SetLocalPosition({1, 0, 0});
    store.SetLocalEulerAngles({0, 0, 30});
    engine.Frame();
    const platform::Vector3 world = store.position();
    EXPECT_NEAR(world.x, 0.0f, 1e-5f);
    EXPECT_NEAR(world.y, 0.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);
    EXPECT_EQ(store.localRotation(), platform::Math::Identity()) << "the local rotation, not the world one";

    // A second displacement shows that the pinning repeats and was not a one-time placement.
    store.SetLocalPosition({3, 3, 3});
    engine.Frame();
    EXPECT_NEAR(store.position().x, 0.0f, 1e-5f);
}
