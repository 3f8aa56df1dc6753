// The character and the junk: the carried trash pouring into a remover and counting as each
// piece lands, the hammer breaking a destructible on its sixth blow, one blow per swing of the
// "Hit" clip, and the floor dirt picked up onto the back while the trash quest runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Behavioral/BreakObject.h"
#include "_Behavioral/DestructableObject.h"
#include "_Behavioral/FloorDirts.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/CharacterWorld.h"

using charactertest::CharacterWorld;
using platform::SceneObject;
using platform::Vector3;

namespace {

// The world has already begun when a test body starts, so objects a test creates join a running
// scene.
struct TrashWorld : CharacterWorld {
    TrashWorld() {
        Begin();
        character->levelEndPercentageChecker = 8;
        // The full-back test fills these ten places exactly; the test that goes past ten raises
        // the limit first.
        stats->carryingCapacity = 10;
    }

    /// A trigger tagged `tag` around the character, as content builds zones.
    SceneObject& ZoneAtCharacter(const char* name, const char* tag, Vector3 size = {2, 2, 2}) {
        auto& zone = SceneObject::Create(name);
        zone.SetTag(tag);
        // Centred on the character, so the zone is entered as soon as physics steps, without any
        // walking.
        zone.transform().SetPosition(characterObject->transform().position());
        zone.AddComponent<platform::BoxCollider>({.center = {0, 1, 0}, .size = size, .isTrigger = true});
        return zone;
    }

    /// `n` pieces carried on the back, as the floor-dirt pickup leaves them.
    std::vector<SceneObject*> CarryOnBack(int n) {
        std::vector<SceneObject*> pieces;
        for (int i = 0; i < n; ++i) {
            auto& piece = SceneObject::Create("Piece" + std::to_string(i));
            // Uses the character's own pickup, so its load count rises with each piece.
            character->CollectItemsOnBack(piece, 0.2f, true);
            // Places the piece at its height in the stack outright: piece 4 sits at 4 x 0.2 = 0.8,
            // and no test has to wait for it to get there.
            piece.transform().SetLocalPosition({0, 0.2f * static_cast<float>(i), 0});
            pieces.push_back(&piece);
        }
        return pieces;
    }

    /// A destructible at `at` as content builds one: the trigger, the intact model with its
    /// solid body, the pieces (inactive), the part lost at the break, the dust.
    DestructableObject& Destructible(Vector3 at) {
        auto& root = SceneObject::Create("Junk");
        root.SetTag("Destructable");
        root.transform().SetPosition(at);
        root.AddComponent<platform::BoxCollider>(
            {.center = {0, 0.7f, 0}, .size = {1.7f, 1.4f, 1.7f}, .isTrigger = true});
        auto& destructible = root.AddComponent<DestructableObject>();
        // The order of the children matters, because the tests reach them by index: 0 the intact
        // model, 1 the pieces, 2 the part that is lost, 3 the dust.
        root.AddChild("Intact");
        auto& pieces = root.AddChild("Pieces");
        for (int i = 0; i < 3; ++i) {
            auto& piece = pieces.AddChild("Board");
            // The boards stand at x = -0.3, 0 and 0.3 and are 0.25 wide, so they start without
            // touching one another.
            piece.transform().SetLocalPosition({0.3f * static_cast<float>(i) - 0.3f, 0.5f, 0});
            piece.AddComponent<platform::Rigidbody>({.useGravity = false});
            piece.AddComponent<platform::BoxCollider>({.size = {0.25f, 0.1f, 0.25f}});
        }
        pieces.SetActive(false);
        root.AddChild("Loose");
        root.AddChild("Dust").AddComponent<platform::ParticleSystem>(
            platform::ParticleSystemDef{.loop = false, .playOnAwake = false});
        return destructible;
    }

    // A missing notice counts as not shown.
    [[nodiscard]] bool FullShown() const { return hud->fullText && hud->fullText->activeSelf(); }
};

SceneObject& Child(DestructableObject& d, int i) { return d.transform().GetChild(i).object(); }

} // namespace

TEST(CharacterTrashRemover, FivePiecesLeaveAHundredthApartAndEachCountsAsItLands) {
    TrashWorld world;
    const auto pieces = world.CarryOnBack(5);
    // Shown by hand, so that emptying the load has something to take away.
    world.hud->OpenFullText(true);
    auto& remover = world.ZoneAtCharacter("Dumpster", "TrashRemover");
    auto& drop = remover.AddChild("DropPoint");

    // Small frames, so that the hundredth between two pieces shows.
    constexpr double kStep = 0.0025;
    // -1 means not landed yet; it also keeps the first landing time from being overwritten in
    // later frames.
    std::vector<double> landed(pieces.size(), -1);
    std::vector<int> counted(pieces.size(), -1);
    double dropped = -1;
    for (double t = 0; t < 0.5; t += kStep) {
        world.engine.Frame(kStep);
        // All five pieces change parent together and only their flights are staggered. This frame
        // is therefore the zero point for the landing times, and the load must already be empty in
        // it.
        if (dropped < 0 && drop.transform().childCount() == 5) {
            dropped = platform::Time::time;
            EXPECT_EQ(world.character->junkCapacity, 0);
            EXPECT_EQ(world.character->itemNumber, 0);
            EXPECT_FALSE(world.FullShown());
            EXPECT_EQ(world.stats->levelPassCounter, 0) << "nothing counts before it lands";
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // A piece switches itself off on landing, which is the sign used here. Landings are
            // 0.01 s apart, or four frames, so the counter read in the same frame belongs to this
            // piece alone.
            if (landed[i] < 0 && !pieces[i]->activeSelf()) {
                landed[i] = platform::Time::time - dropped;
                counted[i] = world.stats->levelPassCounter;
            }
        }
    }
    ASSERT_GE(dropped, 0) << "the remover took nothing";
    // The top piece (the last carried) goes first; each lands 0.15 s after it leaves.
    for (int order = 0; order < 5; ++order) {
        // Order 0 is piece 4, due at 0.15 s, and order 4 is piece 0, due at 0.19 s. The tolerance
        // of 0.005 s is half the gap, so a swapped order fails.
        const auto i = static_cast<std::size_t>(4 - order);
        EXPECT_NEAR(landed[i], 0.15 + 0.01 * order, 2 * kStep) << "piece " << i;
        EXPECT_EQ(counted[i], order + 1) << "piece " << i;
    }
}

TEST(CharacterTrashRemover, EnteredWithNothingCarriedDoesNothing) {
    TrashWorld world;
    world.hud->OpenFullText(true);
    auto& remover = world.ZoneAtCharacter("Dumpster", "TrashRemover");
    // The remover is complete, so only the empty back can explain that nothing happens.
    remover.AddChild("DropPoint");
    world.Run(0.5);
    EXPECT_EQ(world.stats->levelPassCounter, 0);
    EXPECT_TRUE(world.FullShown()) << "an empty-handed visit leaves the full-load notice alone";
}

TEST(CharacterTrashRemover, OneWithoutADropPointIsNamedAndKeepsTheTrash) {
    TrashWorld world;
    world.CarryOnBack(2);
    world.ZoneAtCharacter("Dumpster", "TrashRemover");
    world.Run(0.5);
    // Both pieces stay on the back: without a place to send them, the load must not be cleared.
    EXPECT_EQ(world.character->junkCapacity, 2);
    EXPECT_TRUE(platform::Log::Contains("Dumpster: a trash remover needs its drop point"));
}

TEST(DestructableObjectHit, TheFirstFiveBlowsPulseAndTheSixthBreaks) {
    TrashWorld world;
    auto& junk = world.Destructible({20, 0, 20});
    // Stands for a character in mid-swing. The blows are called directly, so only the break can
    // turn this back to true.
    world.character->canHit = false;
    for (int blow = 1; blow <= 5; ++blow) {
        junk.HitObject();
        // A blow gets 0.4 s in all: at 0.1 s the model is swollen, and by the end it is back to
        // its own size before the next blow.
        world.Run(0.1);
        EXPECT_GT(junk.transform().localScale().x, 1.0f) << "blow " << blow << " pulses";
        world.Run(0.3);
        EXPECT_NEAR(junk.transform().localScale().x, 1.0f, 1e-4f);
        EXPECT_TRUE(Child(junk, 0).activeSelf());
        EXPECT_FALSE(Child(junk, 1).activeSelf());
    }
    EXPECT_FALSE(world.character->canHit) << "the character is still swinging";

    junk.HitObject();
    // No frame has run since the sixth blow, so the break must do all this within the call itself.
    EXPECT_FALSE(junk.GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_TRUE(world.character->canHit) << "the break frees the character from hitting";
    EXPECT_FALSE(Child(junk, 0).activeSelf());
    EXPECT_TRUE(Child(junk, 1).activeSelf());
    EXPECT_FALSE(Child(junk, 2).activeSelf());

    auto* board = Child(junk, 1).transform().GetChild(0).object().GetComponent<platform::Rigidbody>();
    // The checks at 0.9 s and 1.1 s enclose the moment the boards freeze. After it they are
    // triggers too, so they no longer block anything.
    world.Run(0.9);
    EXPECT_FALSE(board->isKinematic()) << "the pieces tumble for a second";
    world.Run(0.2);
    EXPECT_TRUE(board->isKinematic());
    EXPECT_TRUE(board->object().GetComponent<platform::BoxCollider>()->isTrigger());
}

TEST(BreakObjectRelay, EverySwingOfTheHitClipLandsOneBlowUntilTheSixthBreaks) {
    TrashWorld world;
    auto& junk = world.Destructible(world.characterObject->transform().position() + Vector3{0, 0, 1});
    std::vector<double> blows;
    int seen = 0;
    // Six swings of half a second need about 3 s, so 5 s leaves room for the approach and for a
    // seventh blow that must not come.
    for (double t = 0; t < 5; t += 1.0 / 60) {
        world.engine.Frame();
        // The count is polled once a frame, so two blows landing in one frame would give a single
        // entry and the total of six would fail.
        if (junk.hitCount != seen) {
            seen = junk.hitCount;
            blows.push_back(platform::Time::time);
        }
    }
    ASSERT_EQ(blows.size(), 6u) << "six swings, then the junk is gone";
    for (std::size_t i = 1; i < blows.size(); ++i)
        EXPECT_NEAR(blows[i] - blows[i - 1], 0.5, 1.5 / 60) << "one blow per swing";
    EXPECT_TRUE(world.character->canHit);
    EXPECT_NE(world.MotionState(), "Hit");
    // The relay that passes the clip's blow on sits on the object of the animator.
    EXPECT_NE(world.startAnimator->GetComponent<BreakObject>(), nullptr);
}

TEST(BreakObjectRelay, ASwingCutShortByLettingGoStartsAgain) {
    TrashWorld world;
    auto& junk = world.Destructible(world.characterObject->transform().position() + Vector3{0, 0, 1});
    // Waits for the swing to begin, for 60 frames at most, so a character that never swings fails
    // the assertion below instead of hanging the test.
    for (int frame = 0; frame < 60 && world.MotionState() != "Hit"; ++frame)
        world.engine.Frame();
    ASSERT_EQ(world.MotionState(), "Hit");
    // What a pointer release does, before the hammer has landed.
    world.character->anim->SetTrigger("Idle");
    // Long enough for a fresh start and six whole swings of half a second.
    world.Run(4);
    EXPECT_GE(junk.hitCount, DestructableObject::kBreakingHit);
}

TEST(FloorDirtsPickup, OnlyTheWorkingBoxTakesItAndOnlyDuringTheTrashQuest) {
    const struct {
        bool trashQuest;
        const char* tag;
        bool taken;
    } cases[] = {{true, "Mower", true}, {false, "Mower", false}, {true, "Player", false}};
    for (const auto& c : cases) {
        // A new world for each row, because a pickup changes the load and would spill into the
        // next one.
        TrashWorld world;
        world.character->isTrashQuest = c.trashQuest;
        world.characterObject->SetTag(c.tag);
        auto& bag = SceneObject::Create("Bag");
        bag.AddComponent<platform::BoxCollider>({.isTrigger = true});
        auto& dirt = bag.AddComponent<FloorDirts>();
        dirt.height = 0.4f;
        // Called directly with the same collider in each row, so only the tag and the quest flag
        // decide the outcome.
        dirt.OnTriggerEnter(*world.ownBox);
        EXPECT_EQ(dirt.isCollectingBack, c.taken) << c.tag << " trash quest " << c.trashQuest;
        EXPECT_EQ(bag.transform().parent() == &world.character->collectPointBack->transform(), c.taken);
        EXPECT_EQ(world.character->junkCapacity, c.taken ? 1 : 0);
        // Once taken, the dirt's own trigger is off, so it cannot be entered again while it rides
        // on the back.
        EXPECT_EQ(bag.GetComponent<platform::BoxCollider>()->enabled(), !c.taken);
    }
}

TEST(FloorDirtsPickup, AFullBackShowsTheNoticeAndTheDirtStays) {
    TrashWorld world;
    world.character->isTrashQuest = true;
    // Ten pieces meet the capacity of ten exactly, so the very next one is refused and the load
    // stays as it was.
    world.CarryOnBack(10);
    auto& bag = SceneObject::Create("Bag");
    bag.AddComponent<platform::BoxCollider>({.isTrigger = true});
    auto& dirt = bag.AddComponent<FloorDirts>();
    dirt.OnTriggerEnter(*world.ownBox);
    EXPECT_FALSE(dirt.isCollectingBack);
    EXPECT_TRUE(world.FullShown());
    EXPECT_EQ(world.character->junkCapacity, 10);
}

TEST(FloorDirtsPickup, PastTenPiecesTheFirstTimeFlagOfTheFloorArrowIsSet) {
    TrashWorld world;
    world.character->isTrashQuest = true;
    // Leaves room for the eleventh piece, which the usual limit of ten would refuse.
    world.stats->carryingCapacity = 14;
    // Cleared first, so a value stored earlier cannot pass for one set here.
    platform::Preferences::SetInt("FloorDirt", 0);
    world.CarryOnBack(9);
    // Starting from nine, the first bag makes ten and the flag stays 0; the second makes eleven
    // and sets it.
    for (int n = 10; n <= 11; ++n) {
        auto& bag = SceneObject::Create("Bag");
        bag.AddComponent<platform::BoxCollider>({.isTrigger = true});
        bag.AddComponent<FloorDirts>().OnTriggerEnter(*world.ownBox);
        EXPECT_EQ(platform::Preferences::GetInt("FloorDirt", 0), n > 10 ? 1 : 0) << n << " carried";
    }
}

TEST(DestructableObjectHit, OneWithoutItsModelAndPiecesIsNamedAndStillFreesTheCharacter) {
    TrashWorld world;
    auto& bare = SceneObject::Create("BareJunk");
    // It has a trigger but no children at all, so the breaking blow finds no model to hide and no
    // pieces to show.
    bare.AddComponent<platform::BoxCollider>({.isTrigger = true});
    auto& junk = bare.AddComponent<DestructableObject>();
    world.character->canHit = false;
    for (int blow = 0; blow < DestructableObject::kBreakingHit; ++blow)
        junk.HitObject();
    // Runs past the second after which the pieces would freeze, so that the delayed part of the
    // break also meets the missing children.
    world.Run(1.2);
    EXPECT_TRUE(platform::Log::Contains("BareJunk: a destructible needs its intact model"));
    EXPECT_TRUE(world.character->canHit);
}
