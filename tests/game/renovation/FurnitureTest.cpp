// Furnishing a house: the quest stacks the boxes on the pallet and lets the character carry
// ten, the pallet hands them out, and each box carried into a furniture slot hops onto it,
// pops and unfolds the slot's piece, once per slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "_Behavioral/FloorLoader.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/ObjectPooler.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "_Managers/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Text.h"
#include "tests/support/CharacterWorld.h"

using charactertest::CharacterWorld;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Compares the straight distance, not each axis, and a distance equal to the tolerance already
// counts as too far.
bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    return glm::length(a - b) < tolerance;
}

// Counts error lines alone, so a warning with the same text does not satisfy a test that expects
// an error.
int ErrorsMentioning(std::string_view fragment) {
    const auto& lines = platform::Log::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const platform::LogLine& l) {
        return l.level == platform::LogLevel::Error && l.text.find(fragment) != std::string::npos;
    }));
}

// The character as a house quest finds it (the mower put away, its own box the working
// collider), the sound ring, a pool of two smoke puffs, and a pallet with nothing on it yet.
class FurnitureWorld : public ::testing::Test {
protected:
    // The sound ring, the smoke pool and the pallet are created before the world begins; the
    // character is then brought past its grass quest, and a short run follows so that sounds asked
    // for by a test are accepted.
    void SetUp() override {
        audio = &SceneObject::Create("AudioManager").AddComponent<AudioManager>();
        audio->furnitureClip = platform::AudioClip::Make("Furniture", std::vector<float>(4410, 0.1f));
        audio->takeClip = platform::AudioClip::Make("Take", std::vector<float>(4410, 0.1f));
        auto& effects = SceneObject::Create("Effects");
        auto& pooler = SceneObject::Create("ObjectPooler").AddComponent<ObjectPooler>();
        pooler.pools.push_back(
            {.tag = "Smoke",
             .prefab = {.name = "Puff",
                        .build =
                            [](SceneObject& root) {
                                // The puff neither loops nor plays by itself, so finding it
                                // playing later proves that the landing started it.
                                root.AddComponent<platform::ParticleSystem>(
                                    platform::ParticleSystemDef{.loop = false, .playOnAwake = false});
                            }},
             .size = 2,
             .currentParent = &effects.transform()});
        pallet = &SceneObject::Create("Pallet");
        pallet->transform().SetPosition({-6, 0, 0});
        boxes = &pallet->AddChild("Boxes");
        // The trigger covers x from -7 to -5 and height from 0 to 2, well away from the slots the
        // tests build, so handing out and placing do not mix.
        boxes->AddComponent<platform::BoxCollider>(
            {.center = {0, 1, 0}, .size = {2, 2, 2}, .isTrigger = true});
        loader = &boxes->AddComponent<FloorLoader>();
        // As the furniture set builds its pallet.
        loader->height = 0.6f;
        // With this off, a capacity of 10 means ten boxes; the capacity test below depends on it.
        loader->takesOneOverCapacity = false;
        world.Begin();
        world.character->FinishGrassQuest();
        world.stats->carryingCapacity = 10;
        world.Run(0.15); // the sound ring takes requests from 0.1 s on
    }

    // Names start again at Box0 with each call, so two calls without emptying the stack give boxes
    // with equal names. The stack is returned so that a quest can be handed it directly.
    SceneObject& AddBoxes(int count) {
        for (int i = 0; i < count; ++i) {
            auto& box = boxes->AddChild("Box" + std::to_string(i));
            platform::Primitives::Cube({.parent = &box.transform(), .withCollider = false});
        }
        return *boxes;
    }

    /// A furniture slot at `at` (the point the box lands on): trigger, opener, folded piece, marker.
    platform::BoxCollider& AddSlot(const std::string& name, Vector3 at, bool withOpener = true) {
        auto& slot = SceneObject::Create(name);
        slot.SetTag("Furniture");
        slot.transform().SetPosition(at);
        // The tests put slots 0.8 up; the centre offset of 0.2 then makes the trigger reach from
        // the ground to 2, so a character standing at height 0 is inside it.
        auto& trigger = slot.AddComponent<platform::BoxCollider>(
            {.center = {0, 0.2f, 0}, .size = {1.5f, 2, 1.5f}, .isTrigger = true});
        if (withOpener) slot.AddComponent<FurnitureOpener>();
        // The piece is added first and the marker second; the tests fetch them as child 0 and
        // child 1, so this order must stay.
        auto& piece = slot.AddChild("Piece");
        platform::Primitives::Cube({.parent = &piece.transform(), .withCollider = false});
        // Zero scale is the folded state, from which opening brings the piece to full size.
        piece.transform().SetLocalScale({0, 0, 0});
        slot.AddChild("Marker");
        return trigger;
    }

    /// The character takes `count` boxes straight into its arms, as the pallet would give them.
    void Carry(int count) {
        // Expects an empty stack: boxes left from before would come first in the child list and be
        // taken in place of the new ones.
        AddBoxes(count);
        for (int i = 0; i < count; ++i) {
            // Index 0 each time, because collecting a box takes it out of the stack and the next
            // one moves up.
            SceneObject& box = boxes->transform().GetChild(0).object();
            // Read before collecting, which raises it by one box height. At 0.6 a box the three
            // boxes of a load go to 0, 0.6 and 1.2.
            const float h = world.character->itemNumber;
            world.character->CollectItems(box, loader->height, false);
            // Sets the box at its resting height at once, so a test can measure a hop from there
            // without first waiting for the box to settle in the arms.
            box.transform().SetLocalPosition({0, h, 0});
        }
        world.character->CarryItem(true);
    }

    // Moves the character in one jump and runs 0.05 s, at least two physics steps of 0.02 s, so
    // contacts at the new place are reported before the test goes on.
    void StandAt(Vector3 where) {
        world.characterObject->transform().SetPosition(where);
        world.Run(0.05);
    }

    [[nodiscard]] int Carried() const { return world.character->junkCapacity; }
    [[nodiscard]] int Progress() const { return world.stats->levelPassCounter; }

    CharacterWorld world;
    AudioManager* audio = nullptr;
    SceneObject* pallet = nullptr;
    SceneObject* boxes = nullptr;
    FloorLoader* loader = nullptr;
};

} // namespace

// --- the quest -----------------------------------------------------------------------------

TEST_F(FurnitureWorld, TheQuestStacksTheBoxesTopFirstAlongThePalletsUpAxis) {
    struct Case {
        int boxes;
        std::vector<float> heights;
    };
    // A box lies 0.7 higher for each one beneath it, and the lowest is at 0.7, not 0: with four
    // boxes the first child gets 0.7 * 4 = 2.8. A single box checks the lower end of that rule.
    for (const Case& c : {Case{4, {2.8f, 2.1f, 1.4f, 0.7f}}, Case{1, {0.7f}}}) {
        // Boxes of the case before must leave the stack, or they would be among the children whose
        // heights are checked.
        while (boxes->transform().childCount() > 0)
            boxes->transform().GetChild(0).SetParent(nullptr);
        AddBoxes(c.boxes);
        // One box is hidden first, to show that the quest makes the boxes visible as well as
        // placing them.
        boxes->transform().GetChild(0).object().SetActive(false);
        pallet->transform().SetEulerAngles({0, 0, 90}); // the stack follows the pallet, turned or not

        auto& quest = SceneObject::Create("Quest").AddComponent<FurnitureQuest>();
        quest.furnitureParent = *boxes;
        quest.StartQuest();
        for (int i = 0; i < c.boxes; ++i) {
            const platform::Transform& box = boxes->transform().GetChild(i);
            EXPECT_TRUE(box.object().activeSelf()) << c.boxes << " boxes, box " << i;
            EXPECT_TRUE(Near(box.localPosition(), {0, c.heights[static_cast<std::size_t>(i)], 0}))
                << c.boxes << " boxes, box " << i << " at " << box.localPosition().y;
        }
    }
}

TEST_F(FurnitureWorld, TheQuestSetsTheGoalLetsTenBeCarriedAndShowsThePalletAndTheSlots) {
    // A capacity of 22 differs from both the fixture's 10 and the expected 10, so the value read
    // below can only have been set by the quest.
    world.stats->carryingCapacity = 22;
    auto& slots = SceneObject::Create("Slots");
    pallet->SetActive(false);
    slots.SetActive(false);
    auto& quest = SceneObject::Create("Quest").AddComponent<FurnitureQuest>();
    quest.questText = "Place the furniture";
    quest.furniturenumber = 6;
    quest.furnitureLoader = *pallet;
    quest.furnitures = slots;
    quest.furnitureParent = AddBoxes(6);
    quest.StartQuest();

    EXPECT_EQ(world.character->levelEndPercentageChecker, 6);
    EXPECT_EQ(world.stats->carryingCapacity, 10);
    EXPECT_TRUE(pallet->activeSelf());
    EXPECT_TRUE(slots.activeSelf());
    EXPECT_EQ(platform::Preferences::GetInt("Furniture", 0), 1) << "the first furniture quest is marked";
    EXPECT_EQ(world.hud->questText->text(), "Place the furniture");
    // Ending the quest must not put the 22 back.
    quest.EndQuest();
    EXPECT_EQ(world.stats->carryingCapacity, 10) << "kept until the stats are next loaded";
}

// --- the pallet ----------------------------------------------------------------------------

TEST_F(FurnitureWorld, ThePalletHandsTheTopBoxIntoTheArmsOnEveryThirdStay) {
    AddBoxes(3);
    SceneObject& top = boxes->transform().GetChild(0).object();
    // The stay is called by hand with the working collider, which makes the number of steps exact;
    // running the engine would tie the result to when the contact began.
    platform::Collider& working = *world.ownBox;
    loader->OnTriggerStay(working);
    loader->OnTriggerStay(working);
    EXPECT_EQ(Carried(), 0) << "two steps make 0.04 s, which is not above it";
    // The third step brings the time to 0.06 s, above the 0.04 s limit, and the box goes out.
    loader->OnTriggerStay(working);
    ASSERT_EQ(Carried(), 1);
    EXPECT_EQ(top.transform().parent(), &world.character->collectPointFront->transform());
    EXPECT_TRUE(world.character->isHolding);
    EXPECT_FLOAT_EQ(world.character->itemNumber, loader->height);
    EXPECT_EQ(audio->audioSourcePool.front()->clip, audio->takeClip) << "a click as it comes off";

    // Three more calls give exactly one more box, so the wait starts afresh after each hand-out.
    for (int i = 0; i < 3; ++i)
        loader->OnTriggerStay(working);
    ASSERT_EQ(Carried(), 2);
    SceneObject& second = world.character->collectPointFront->transform().GetChild(1).object();
    // The boxes travel into the arms over a short time, so place and scale are read only after
    // they have settled.
    world.Run(0.35);
    EXPECT_TRUE(Near(top.transform().localPosition(), {0, 0, 0}));
    EXPECT_TRUE(Near(second.transform().localPosition(), {0, loader->height, 0})) << "on top of the first";
    EXPECT_NEAR(second.transform().localScale().x, 0.9f, 1e-4f);
}

TEST_F(FurnitureWorld, StandingAtThePalletTheCharacterTakesBoxesUpToItsCapacity) {
    struct Case {
        float capacity;
        int boxes, carried;
    };
    // The three cases are a full pallet cut off by the capacity, a pallet that runs out first, and
    // a small capacity. The result is the smaller of the two numbers.
    for (const Case& c : {Case{10, 12, 10}, Case{10, 8, 8}, Case{3, 5, 3}}) {
        AddBoxes(c.boxes);
        world.stats->carryingCapacity = c.capacity;
        StandAt({-6, 0, 0});
        // Ten boxes at one per 0.06 s need about 0.6 s, so 2 s leaves ample time for a box too
        // many to appear.
        world.Run(2.0);
        EXPECT_EQ(Carried(), c.carried) << c.boxes << " boxes, capacity " << c.capacity;
        EXPECT_EQ(boxes->transform().childCount(), c.boxes - c.carried);
        // Empty the arms and the pallet for the next case.
        StandAt({3, 0, -2});
        while (world.character->collectPointFront->transform().childCount() > 0)
            world.character->collectPointFront->transform().GetChild(0).SetParent(nullptr);
        while (boxes->transform().childCount() > 0)
            boxes->transform().GetChild(0).SetParent(nullptr);
        // Unparenting the boxes goes round the character's own bookkeeping, so the count and the
        // stack height are set back by hand; otherwise the next case would start with its arms
        // counted full.
        world.character->junkCapacity = 0;
        world.character->itemNumber = 0;
    }
}

TEST_F(FurnitureWorld, OnlyTheWorkingColliderTakesBoxes) {
    AddBoxes(2);
    platform::Collider& feet =
        *world.characterObject->transform().Find("Feet")->object().GetComponent<platform::Collider>();
    // Nine stays from the working collider would be time enough for three boxes, more than the two
    // on the pallet.
    for (int i = 0; i < 9; ++i)
        loader->OnTriggerStay(feet);
    EXPECT_EQ(Carried(), 0);
    EXPECT_EQ(loader->t, 0) << "the feet do not bring the next box nearer either";
}

// --- the slots -----------------------------------------------------------------------------

TEST_F(FurnitureWorld, ThreeBoxesCarriedIntoASlotPlaceOneAndTheSlotTakesNoMore) {
    // The boxes are in the arms before the slot exists, so the contact finds a loaded character.
    Carry(3);
    platform::BoxCollider& slot = AddSlot("Bed", {3, 0.8f, 4});
    // Three boxes make 1.8; after one is placed the height must be 1.2, or the next box taken
    // would float above the stack.
    const float height = world.character->itemNumber;
    StandAt({3, 0, 4});
    EXPECT_EQ(Carried(), 2) << "the feet and the own box both reach the slot; one box goes";
    EXPECT_FALSE(slot.enabled());
    EXPECT_EQ(Progress(), 1);
    EXPECT_FLOAT_EQ(world.character->itemNumber, height - loader->height);
    EXPECT_TRUE(world.character->isHolding) << "two boxes are still carried";

    // Walking out and back makes a second entry possible; the slot refuses it because its trigger
    // is off.
    StandAt({3, 0, -2});
    StandAt({3, 0, 4});
    EXPECT_EQ(Carried(), 2) << "a filled slot stays filled";
    EXPECT_EQ(Progress(), 1);

    // A second, empty slot shows that the refusal belonged to the filled slot and not to the
    // character, which still lays its boxes.
    AddSlot("Sofa", {-2, 0.8f, 4});
    StandAt({-2, 0, 4});
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(Progress(), 2);
}

TEST_F(FurnitureWorld, TheBoxHopsOntoTheSlotAndTheFurnitureOpensWhenItLands) {
    Carry(1);
    SceneObject& box = world.character->collectPointFront->transform().GetChild(0).object();
    platform::BoxCollider& slot = AddSlot("Bed", {3, 0.8f, 2});
    const platform::Transform& piece = slot.transform().GetChild(0);
    const SceneObject& marker = slot.transform().GetChild(1).object();
    // Moved directly and not through StandAt, which would run time: the box's start must be read
    // after the character has arrived and before the slot takes the box from its arms.
    world.characterObject->transform().SetPosition({3, 0, 2});
    const Vector3 p = box.transform().position();
    world.Run(0.05);
    ASSERT_FALSE(slot.enabled());
    EXPECT_EQ(box.transform().parent(), &slot.transform());

    world.Run(0.17); // the top of the hop, 0.2 s after the slot was entered
    // The top of the hop is midway in x and z and half a unit above the start. The wide tolerance
    // of 0.1 allows for the moment falling a step or so beside the exact middle.
    const Vector3 top{(p.x + 3) / 2, p.y + 0.5f, (p.z + 2) / 2};
    EXPECT_LT(glm::length(box.transform().position() - top), 0.1f) << "halfway over and half a unit up";
    EXPECT_EQ(piece.localScale().x, 0) << "nothing opens while the box is in the air";
    EXPECT_TRUE(marker.activeSelf());

    // This brings the time to 0.55 s, past a hop of about 0.4 s. Sound, smoke and the vanishing of
    // box and marker belong to the landing and are checked together.
    world.Run(0.33);
    EXPECT_FALSE(box.activeSelf()) << "the box is gone once it landed";
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(audio->audioSourcePool.front()->clip, audio->furnitureClip);
    const SceneObject& puff = world.engine.scene()->FindPath("Effects")->transform().GetChild(0).object();
    EXPECT_TRUE(puff.activeSelf());
    // The slot stands at 0.8, so half a unit under it is 0.3.
    EXPECT_TRUE(Near(puff.transform().position(), {3, 0.3f, 2})) << "half a unit under the slot";
    EXPECT_TRUE(puff.GetComponent<platform::ParticleSystem>()->isPlaying());

    // The piece needs further time to unfold after the landing; at about 1.3 s in all it must have
    // come to rest at exactly full size.
    world.Run(0.75);
    EXPECT_TRUE(Near(piece.localScale(), {1, 1, 1})) << "the furniture stands at full size";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// Two slots are needed because each takes one box; the carry must outlast the first box and end
// with the second, in the flag and in the animation alike.
TEST_F(FurnitureWorld, TheLastBoxEndsTheCarry) {
    Carry(2);
    AddSlot("Bed", {3, 0.8f, 4});
    AddSlot("Sofa", {-2, 0.8f, 4});
    StandAt({3, 0, 4});
    EXPECT_TRUE(world.character->isHolding);
    StandAt({-2, 0, 4});
    EXPECT_EQ(Carried(), 0);
    EXPECT_FALSE(world.character->isHolding);
    EXPECT_FALSE(world.character->anim->GetBool("isHolding"));
}

TEST_F(FurnitureWorld, EmptyArmsLeaveASlotOpen) {
    platform::BoxCollider& slot = AddSlot("Bed", {3, 0.8f, 4});
    StandAt({3, 0, 4});
    // An empty-handed visit must not use the slot up, since a slot closed without a box could no
    // longer be filled and the quest would fall short of its goal.
    EXPECT_TRUE(slot.enabled());
    EXPECT_EQ(Progress(), 0);
}

TEST_F(FurnitureWorld, ACharacterStandingInTheSlotPlacesTheBoxItIsHandedThereOnce) {
    platform::BoxCollider& slot = AddSlot("Bed", {3, 0.8f, 4});
    StandAt({3, 0, 4});
    ASSERT_TRUE(slot.enabled()) << "entered empty-handed";

    Carry(1);
    // The character has not moved since it entered, so the box can only be placed because contact
    // goes on, not because it starts.
    world.Run(0.05);
    EXPECT_EQ(Progress(), 1) << "placed without stepping out";
    EXPECT_FALSE(slot.enabled());
    EXPECT_EQ(Carried(), 0);

    Carry(1);
    // A second and a half in the filled slot covers a whole hop and unfolding, so a box wrongly
    // taken or a piece opened again would show.
    world.Run(1.5);
    EXPECT_EQ(Progress(), 1) << "the filled slot takes no second box";
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(world.character->collectPointFront->transform().childCount(), 1);
    EXPECT_TRUE(Near(slot.transform().GetChild(0).localScale(), {1, 1, 1})) << "the bed opened once";
}

TEST_F(FurnitureWorld, ASlotWithoutItsOpenerIsNamedOnceAndTheBoxStillCounts) {
    Carry(1);
    AddSlot("Wardrobe", {3, 0.8f, 4}, false);
    StandAt({3, 0, 4});
    // Runs past the landing, the moment at which the opener is needed; the error must have been
    // logged once by then, not once for each step.
    world.Run(0.6);
    EXPECT_EQ(ErrorsMentioning("Wardrobe: a furniture slot without a FurnitureOpener"), 1);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
    EXPECT_EQ(Progress(), 1) << "the level can still be finished";
    // The path shows that the box was moved under the slot, and the inactive flag that it still
    // landed and vanished although nothing unfolded.
    EXPECT_FALSE(world.engine.scene()->FindPath("Wardrobe/Box0")->activeSelf());
}

// Needs no character or engine: a bare scene and a direct call are enough. The slot counts as
// opened even with both children absent, and each absence gets an error of its own.
TEST(FurnitureOpener, ASlotMissingItsPiecesNamesWhatIsMissing) {
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    platform::Scene scene{2, "Test"};
    // Made the active scene for the length of the test and taken back at the end, because the
    // scene is a local and the static pointer would outlive it.
    platform::Scene::SetActive(&scene);
    auto& slot = scene.CreateObject("Lamp");
    auto& opener = slot.AddComponent<FurnitureOpener>();
    opener.OpenFurniture();
    EXPECT_TRUE(opener.isOpened());
    EXPECT_EQ(ErrorsMentioning("Lamp (FurnitureOpener): the furniture slot has no marker"), 1);
    EXPECT_EQ(ErrorsMentioning("Lamp (FurnitureOpener): the furniture slot has no furniture"), 1);
    platform::Scene::SetActive(nullptr);
}
