/*
 * Exercises a pool that hands out ready-made copies by tag, in rotation, instead of creating new
 * ones. The fixture builds one pool of three and runs a frame; the tests then request copies and
 * compare the returned pointers with the children of the parent object and with the pool's queue.
 * A request takes the copy at the front, places it and puts it at the back, so the oldest copy is
 * reused even while it is active. The set-up test builds its own engine because it needs badly
 * filled pools.
 */
#include <gtest/gtest.h>

#include <vector>

#include "_Behavioral/ObjectPooler.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {

// Counts how often its copy was switched on.
class EnableCounter : public Component {
public:
    // Goes up when the copy is switched on, which tells a copy that was activated again from one
    // that was only moved.
    void OnEnable() override { ++enables; }
    int enables = 0;
};

// A scene with one pooler holding a "Smoke" pool of three copies under "Effects".
class ObjectPoolerWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        engine.scenes().Add("Game", [this](Scene& scene) {
            effects = &scene.CreateObject("Effects");
            pooler = &scene.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
            // The prefab is a recipe, not an object: build runs on the root of a copy, so each
            // copy carries its own counter. The copies hang under Effects, not under the pooler,
            // and the tests find them there by child index.
            pooler->pools.push_back(
                {.tag = "Smoke",
                 .prefab = {.name = "Puff",
                            .build = [](SceneObject& root) { root.AddComponent<EnableCounter>(); }},
                 .size = 3,
                 .currentParent = &effects->transform()});
        });
        engine.Start(0);
        engine.Frame();
    }

    Engine engine;
    SceneObject* effects = nullptr;
    ObjectPooler* pooler = nullptr;
};

} // namespace

TEST_F(ObjectPoolerWorld, CopiesWaitInactiveAndTheFourthRequestOfThreeMovesTheFirst) {
    ASSERT_EQ(effects->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(effects->transform().GetChild(i).object().activeSelf());

    std::vector<SceneObject*> taken;
    int enablesWhenFirstTaken = 0;
    for (int i = 0; i < 4; ++i) {
        taken.push_back(
            pooler->SpawnFromPool("Smoke", {static_cast<float>(i), 0, 0}, Quaternion(1, 0, 0, 0)));
        // The count after the first taking is the reference, so an enable that happened while the
        // copy was being built does not disturb the later comparison.
        if (i == 0) enablesWhenFirstTaken = taken[0]->GetComponent<EnableCounter>()->enables;
    }
    EXPECT_EQ(taken[0], &effects->transform().GetChild(0).object());
    EXPECT_EQ(taken[1], &effects->transform().GetChild(1).object());
    EXPECT_EQ(taken[2], &effects->transform().GetChild(2).object());
    EXPECT_EQ(taken[3], taken[0]);
    EXPECT_EQ(taken[3]->transform().position(), Vector3(3, 0, 0));
    EXPECT_TRUE(taken[3]->activeInHierarchy());
    EXPECT_EQ(taken[3]->GetComponent<EnableCounter>()->enables, enablesWhenFirstTaken)
        << "taken while still active: moved, not switched on again";
    EXPECT_EQ(&taken[3]->transform().parent()->object(), effects);
    // The queue starts as 0, 1, 2. Three requests bring it round to the same order, and the fourth
    // takes 0 again, leaving 1, 2, 0.
    const auto& queue = pooler->poolDictionary.at("Smoke");
    EXPECT_EQ(queue.back().get(), taken[0]) << "the newest at the end of its queue";
    EXPECT_EQ(queue.front().get(), taken[1]);
}

TEST_F(ObjectPoolerWorld, ACopyIsTakenWithTheCallersRotationAndBackUnderItsParent) {
    SceneObject* copy = pooler->SpawnFromPool("Smoke", {1, 2, 3}, Math::Euler(0, 90, 0));
    ASSERT_NE(copy, nullptr);
    copy->transform().SetParent(nullptr); // an effect that wandered off
    // Three requests, the size of the pool, come round to the copy that was moved away: they yield
    // the second, the third and then the first again. With another pool size this count must
    // change too.
    for (int i = 0; i < 3; ++i)
        copy = pooler->SpawnFromPool("Smoke", {0, 0, 0}, Quaternion(1, 0, 0, 0));
    EXPECT_EQ(&copy->transform().parent()->object(), effects);
    EXPECT_NEAR(pooler->SpawnFromPool("Smoke", {0, 0, 0}, Math::Euler(0, 90, 0))->transform().eulerAngles().y,
                90, 1e-3f);
}

TEST_F(ObjectPoolerWorld, AnUnknownTagIsLoggedAndYieldsNothing) {
    EXPECT_EQ(pooler->SpawnFromPool("Sparks", {0, 0, 0}, Quaternion(1, 0, 0, 0)), nullptr);
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    // The text is compared letter for letter, so a change to the pooler's message must be made
    // here as well.
    EXPECT_EQ(Log::Lines().back().text, "Pool with tag Sparks doesn't exicst.");
}

TEST_F(ObjectPoolerWorld, ACopyDestroyedByOthersIsSkippedNotHandedOut) {
    Destroy(effects->transform().GetChild(0).object());
    // The frame lets the destruction take effect. The old second copy then becomes child 0, and
    // the request must pass over the dead entry at the front of the queue to reach it.
    engine.Frame();
    SceneObject* copy = pooler->SpawnFromPool("Smoke", {0, 0, 0}, Quaternion(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, &effects->transform().GetChild(0).object()) << "the old second copy";
}

TEST_F(ObjectPoolerWorld, TheNewestPoolerWinsAndTheOldOneGoes) {
    auto& next = SceneObject::Create("ObjectPooler2").AddComponent<ObjectPooler>();
    // The newcomer takes over at once, before a frame has run; the old component is checked for
    // only after one.
    EXPECT_EQ(ObjectPooler::Instance.get(), &next);
    engine.Frame();
    EXPECT_EQ(engine.scene()->FindPath("ObjectPooler")->GetComponent<ObjectPooler>(), nullptr);
    EXPECT_NE(engine.scene()->FindPath("ObjectPooler"), nullptr) << "only the component goes";
}

TEST(ObjectPoolerSetUp, AnEmptyPoolAndATagUsedTwiceAreSaidOnceAndHandOutSafely) {
    Log::SetEcho(false);
    Log::Clear();
    Engine engine;
    ObjectPooler* pooler = nullptr;
    engine.scenes().Add("Game", [&](Scene& scene) {
        auto& root = scene.CreateObject("ObjectPooler");
        pooler = &root.AddComponent<ObjectPooler>();
        const Template puff{.name = "Puff", .build = [](SceneObject&) {}};
        pooler->pools = {{.tag = "Smoke", .prefab = puff, .size = 1, .currentParent = &root.transform()},
                         {.tag = "Smoke", .prefab = puff, .size = 1, .currentParent = &root.transform()},
                         {.tag = "Dust", .prefab = puff, .size = 0, .currentParent = &root.transform()}};
    });
    engine.Start(0);
    engine.Frame();
    // One warning is for the repeated tag and one for the empty pool; neither counts as an error.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2);
    EXPECT_TRUE(Log::Contains("a second pool tagged \"Smoke\"", LogLevel::Warning));
    EXPECT_TRUE(Log::Contains("pool \"Dust\" has no copies", LogLevel::Warning));
    // A known tag without copies yields null quietly, unlike an unknown tag, which logs an error;
    // the error count at the end relies on that.
    EXPECT_EQ(pooler->SpawnFromPool("Dust", {0, 0, 0}, Quaternion(1, 0, 0, 0)), nullptr);
    SceneObject* first = pooler->SpawnFromPool("Smoke", {0, 0, 0}, Quaternion(1, 0, 0, 0));
    SceneObject* second = pooler->SpawnFromPool("Smoke", {0, 0, 0}, Quaternion(1, 0, 0, 0));
    // Each Smoke pool has size 1, so a queue holding just one copy would return the same pointer
    // twice.
    EXPECT_NE(first, second) << "both pools' copies in one queue";
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}
