/*
 * Places pairs of box colliders in a scene, advances the physics with Step and compares what the
 * objects were told with exact expectations. The record is heard, a list of lines such as "A enter
 * B" in the order of delivery, which Count searches for one exact line. The list grows until a
 * test clears it, so a count covers all steps since the last clear. Changes made between steps,
 * such as a move, a new scale or a switched-off collider, show up in the list only once Step runs.
 * Later tests cover pairs that break up while overlapping and handlers that change or disturb the
 * phase they run in.
 */
#include "PhysicsTestSupport.h"

using namespace physicstest;

namespace {

struct Side {
    bool trigger;
    Body body;
};

// No row sets both flags, and the total checked at the end of the loop relies on that.
struct PairCase {
    const char* name;
    Side a, b;
    bool triggers; // enter + stays on both sides
    bool collides; // one collision enter on both sides
};

constexpr bool T = true, S = false; // trigger, solid

} // namespace

// The rows follow two rules. A pair triggers when at least one side is a trigger and at least one
// side has a body, so two bodiless triggers stay silent. A pair collides when both sides are solid
// and at least one is dynamic, so kinematic against kinematic gives nothing.
TEST_F(PhysicsFixture, PairKindsProduceTheirCallbacksOnly) {
    const PairCase cases[] = {
        {"static trigger / static trigger", {T, Body::None}, {T, Body::None}, false, false},
        {"static trigger / static solid", {T, Body::None}, {S, Body::None}, false, false},
        {"static trigger / kinematic solid", {T, Body::None}, {S, Body::Kinematic}, true, false},
        {"static trigger / dynamic solid", {T, Body::None}, {S, Body::Dynamic}, true, false},
        {"static trigger / kinematic trigger", {T, Body::None}, {T, Body::Kinematic}, true, false},
        {"kinematic trigger / kinematic trigger", {T, Body::Kinematic}, {T, Body::Kinematic}, true, false},
        {"dynamic trigger / static solid", {T, Body::Dynamic}, {S, Body::None}, true, false},
        {"static solid / static solid", {S, Body::None}, {S, Body::None}, false, false},
        {"static solid / kinematic solid", {S, Body::None}, {S, Body::Kinematic}, false, false},
        {"kinematic solid / kinematic solid", {S, Body::Kinematic}, {S, Body::Kinematic}, false, false},
        {"static solid / dynamic solid", {S, Body::None}, {S, Body::Dynamic}, false, true},
        {"kinematic solid / dynamic solid", {S, Body::Kinematic}, {S, Body::Dynamic}, false, true},
        {"dynamic solid / dynamic solid", {S, Body::Dynamic}, {S, Body::Dynamic}, false, true},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        SceneObject& a = Box("A", {0, 0, 0}, c.a.trigger, c.a.body);
        SceneObject& b = Box("B", {0.2f, 0, 0}, c.b.trigger, c.b.body);
        // The boxes are 0.2 apart and overlap from the first step, which brings the enter and the
        // first stay together. Three steps therefore give one enter and three stays per side.
        Step(3);
        EXPECT_EQ(Count("A enter B"), c.triggers ? 1 : 0);
        EXPECT_EQ(Count("B enter A"), c.triggers ? 1 : 0);
        EXPECT_EQ(Count("A stay B"), c.triggers ? 3 : 0);
        EXPECT_EQ(Count("B stay A"), c.triggers ? 3 : 0);
        EXPECT_EQ(Count("A collide B"), c.collides ? 1 : 0);
        EXPECT_EQ(Count("B collide A"), c.collides ? 1 : 0);
        // The total catches lines that the counts above don't name: 2 enters and 6 stays make 8,
        // and a collision makes 2.
        EXPECT_EQ(heard.size(), static_cast<std::size_t>(c.triggers ? 8 : c.collides ? 2 : 0));
        // The next row reuses the names A and B, so this pair has to be gone first. Whatever this
        // last step reports is dropped by the clear at the top of the loop.
        Destroy(a);
        Destroy(b);
        Step();
    }
}

TEST_F(PhysicsFixture, StaysEveryStepAndExitsTheStepTheyPart) {
    Box("Zone", {0, 0, 0}, true);
    SceneObject& walker = Box("Walker", {-3, 0, 0}, false, Body::Kinematic);
    Step(2);
    EXPECT_TRUE(heard.empty());

    walker.transform().SetPosition({0.3f, 0, 0});
    Step();
    // Both enters come before both stays, and within each kind the zone, created first, is served
    // first.
    EXPECT_EQ(heard, (std::vector<std::string>{"Zone enter Walker", "Walker enter Zone", "Zone stay Walker",
                                               "Walker stay Zone"}));
    Step(4);
    // One stay came with the enter and four from the steps since, which makes five.
    EXPECT_EQ(Count("Walker stay Zone"), 5);
    EXPECT_EQ(Count("Zone stay Walker"), 5);

    heard.clear();
    walker.transform().SetPosition({3, 0, 0});
    Step();
    // The step in which they part brings the exit alone, with no last stay.
    EXPECT_EQ(heard, (std::vector<std::string>{"Zone exit Walker", "Walker exit Zone"}));
    Step(2);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PhysicsFixture, ColliderMovedOrScaledByCodeIsTakenWhereItIsNow) {
    SceneObject& zone = Box("Zone", {2, 0, 0}, true);
    Box("Walker", {0, 0, 0}, false, Body::Kinematic);
    Step();
    EXPECT_TRUE(heard.empty());
    // At scale 1 the zone spans x 1.5 to 2.5 and misses the walker, which ends at 0.5.
    zone.transform().SetLocalScale({4, 4, 4}); // now spans x 0..4
    Step();
    EXPECT_EQ(Count("Walker enter Zone"), 1);
    zone.transform().SetLocalScale({1, 1, 1});
    Step();
    EXPECT_EQ(Count("Walker exit Zone"), 1);
    // In y the zone now spans 0 to 1 and the walker -0.5 to 0.5, so they overlap again. The list
    // was not cleared, hence a count of 2 below.
    zone.transform().SetPosition({0, 0.5f, 0}); // a static zone moved by code
    Step();
    EXPECT_EQ(Count("Walker enter Zone"), 2);
}

TEST_F(PhysicsFixture, ColliderOnChildReachesItsBodysObjectToo) {
    SceneObject& body = Box("Body", {0, 0, 0}, false, Body::Kinematic);
    SceneObject& mower = Box("Mower", {0, 0, 0}, true, Body::None, &body.transform());
    // If this second listener were served, "Mower enter Grass" would be counted twice.
    mower.AddComponent<Listener>().SetEnabled(false); // a switched-off component hears nothing
    Box("Grass", {0, 0.4f, 0}, true);
    Step();
    EXPECT_EQ(Count("Mower enter Grass"), 1);
    EXPECT_EQ(Count("Body enter Grass"), 2) << "the body's own solid box and its child trigger both touch";
    EXPECT_EQ(Count("Grass enter Mower"), 1);
    EXPECT_EQ(Count("Grass enter Body"), 1);
    EXPECT_EQ(Count("Mower enter Body") + Count("Body enter Mower"), 0) << "a body's parts do not pair";
    // 1 for the mower, 2 for the body and 2 for the grass make five enters, and the first step
    // adds as many stays.
    EXPECT_EQ(heard.size(), 10u); // the five enters above and a stay for each
}

// The names are out of alphabetical order, so sorting by name would fail here.
TEST_F(PhysicsFixture, CallbacksFollowCreationOrder) {
    for (const char* name : {"Zeta", "Alpha", "Mid"})
        Box(name, {0, 0, 0}, true);
    Box("Walker", {0, 0, 0}, false, Body::Kinematic);
    Step();
    std::vector<std::string> walker;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(walker),
                 [](const std::string& s) { return s.starts_with("Walker enter"); });
    EXPECT_EQ(walker,
              (std::vector<std::string>{"Walker enter Zeta", "Walker enter Alpha", "Walker enter Mid"}));
}

// --- leaving while overlapping --------------------------------------------------------------

class LeavingFixture : public PhysicsFixture {
protected:
    // Each test starts from a pair that has already entered, with an empty list, so whatever is
    // heard next comes from the way the pair breaks up.
    void SetUp() override {
        PhysicsFixture::SetUp();
        zone = &Box("Zone", {0, 0, 0}, true);
        walker = &Box("Walker", {0, 0, 0}, false, Body::Kinematic);
        Step();
        heard.clear();
    }
    SceneObject* zone = nullptr;
    SceneObject* walker = nullptr;
};

TEST_F(LeavingFixture, SwitchedOffColliderOwesTheOtherSideAnExit) {
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(heard.empty()) << "owed exits wait for the physics callbacks";
    Step(2);
    // The side that was switched off is not told, and the second step does not repeat the exit.
    EXPECT_EQ(heard, (std::vector<std::string>{"Walker exit Zone"}));
    zone->GetComponent<BoxCollider>()->SetEnabled(true);
    // The pair was forgotten on the exit, so switching the collider back on counts as a new enter
    // for both sides.
    Step();
    EXPECT_EQ(Count("Walker enter Zone"), 1);
    EXPECT_EQ(Count("Zone enter Walker"), 1);
}

TEST_F(LeavingFixture, DeactivatedObjectOwesTheOtherSideAnExit) {
    walker->SetActive(false);
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Zone exit Walker"}));
}

// Unlike a switched-off collider or a deactivated object, a destroyed one leaves no exit for the
// walker.
TEST_F(LeavingFixture, DestroyedObjectLeavesSilently) {
    Destroy(*zone);
    scene.ProcessDestroyQueue(); // as at the end of the frame it was destroyed in
    Step(3);
    EXPECT_TRUE(heard.empty());
}

namespace {
// The target must be set before the first step, since the handler uses it without a check.
struct SwitchOffOnEnter : Component {
    Ref<Collider> target;
    void OnTriggerEnter(Collider&) override { target->SetEnabled(false); }
};
} // namespace

TEST_F(PhysicsFixture, ColliderSwitchedOffInsideAnEnter) {
    // A pickup that switches itself off as it is touched: the toucher, served after it, never
    // hears of it.
    SceneObject& gem = Box("Gem", {0, 0, 0}, true);
    gem.AddComponent<SwitchOffOnEnter>().target = gem.GetComponent<BoxCollider>();
    Box("Walker", {0, 0, 0}, false, Body::Kinematic);
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Gem enter Walker"}));

    // A toucher that switches the other off in its enter (a slot taking one piece): it has
    // heard the enter, so it hears the exit in the same callback phase.
    heard.clear();
    // At x = 10 this pair is out of reach of the gem and walker at the origin. The layer is
    // created first, so it is served first and the slot is off before its own turn.
    SceneObject& layer = Box("Layer", {10, 0, 0}, false, Body::Kinematic);
    SceneObject& slot = Box("Slot", {10, 0, 0}, true);
    layer.AddComponent<SwitchOffOnEnter>().target = slot.GetComponent<BoxCollider>();
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Layer enter Slot", "Layer exit Slot"}));
}

namespace {
struct Thrower : Component {
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};
} // namespace

TEST_F(PhysicsFixture, ThrowingHandlerIsLoggedAndTheStepGoesOn) {
    // Thrower is added ahead of Listener, so the listener's lines show that an exception in one
    // component does not keep the next one from being served.
    SceneObject& zone = SceneObject::Create("Zone");
    zone.AddComponent<Thrower>();
    zone.AddComponent<Listener>();
    zone.AddComponent<BoxCollider>({.isTrigger = true});
    Box("Walker", {0, 0, 0}, false, Body::Kinematic);
    Step(2);
    EXPECT_TRUE(Log::Contains("Zone (Thrower) OnTriggerEnter: boom", LogLevel::Error));
    // Thrower handles only the enter, so the stays of both steps add no further errors.
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_EQ(Count("Zone enter Walker"), 1);
    EXPECT_EQ(Count("Walker enter Zone"), 1);
    EXPECT_EQ(Count("Zone stay Walker"), 2);
}
