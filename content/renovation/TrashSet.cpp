/*
 * Lays out a level's junk and hooks it to the trash quest. The plan's number of trash pieces is
 * split between breakables, which each fall into three boards, and loose bags, so that boards and
 * bags together make up exactly the count the quest is given. Both kinds are dealt out room by
 * room over fixed spots, with bags kept off the path from the door. All of it, the dumpster
 * included, hangs under one "Trash" object that starts inactive and is handed to the quest. The
 * shell's colliders are read from the build, so the shell has to be built first.
 */
#include "content/renovation/TrashSet.h"

#include <cmath>
#include <string>
#include <vector>

#include "_Behavioral/DestructableObject.h"
#include "_Behavioral/FloorDirts.h"
#include "_Behavioral/Quests/TrashQuest.h"
#include "content/art/Parts.h"
#include "content/renovation/HouseLook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace renovation {
namespace {

constexpr Color kFabric{0.58f, 0.36f, 0.38f, 1};
constexpr Color kFabricDark{0.42f, 0.26f, 0.28f, 1};
constexpr Color kPatch{0.72f, 0.62f, 0.36f, 1};
constexpr Color kCrate{0.66f, 0.50f, 0.30f, 1};
constexpr Color kCrateDark{0.48f, 0.34f, 0.20f, 1};
// Bags take these in turn by index, so a third colour here also needs the modulo in Bag changed.
constexpr Color kBags[] = {{0.14f, 0.15f, 0.18f, 1}, {0.20f, 0.30f, 0.22f, 1}};
constexpr Color kDumpster{0.18f, 0.46f, 0.30f, 1};
constexpr Color kDumpsterDark{0.12f, 0.30f, 0.20f, 1};
constexpr Color kDust{0.70f, 0.64f, 0.55f, 1};

// How high each kind stacks on the character's back, world units.
constexpr float kBagHeight = 0.4f;
constexpr float kPieceHeight = 0.2f;
// Where the dumpster stands: on the porch, east of the door, in the level object's space.
constexpr Vector3 kDumpsterAt{-3.4f, kLevelGround, 28.4f};

/// One piece a breakable falls into: a board of `size`, dropped from `at`, turned by `euler`.
struct PieceShape {
    // All in the space of the "Pieces" group, which shares its origin with the breakable's root on
    // the floor.
    Vector3 at, size, euler;
    Color color;
};

/// A breakable's look: its intact body, the part it loses first and the pieces it falls into.
struct Breakable {
    const char* name;
    // These two draw into a group they are given and add looks only; colliders and behaviour come
    // from Destructible, the same for every kind.
    void (*intact)(Transform& model);
    void (*hidden)(Transform& group);
    // Each kind needs the same number of entries, because the split of the trash count takes the
    // length of the first kind's list for all of them.
    std::vector<PieceShape> pieces;
};

void Armchair(Transform& m) {
    art::Part(PrimitiveType::Cube, "Seat", kFabric, m, {0, 0.3f, 0}, {1.0f, 0.4f, 0.9f});
    art::Part(PrimitiveType::Cube, "Back", kFabric, m, {0, 0.75f, 0.36f}, {1.0f, 0.7f, 0.2f}, {-8, 0, 0});
    for (float x : {-0.5f, 0.5f})
        art::Part(PrimitiveType::Cube, "Arm", kFabricDark, m, {x, 0.55f, 0}, {0.18f, 0.3f, 0.9f});
}

void Cushion(Transform& g) {
    // The seat's top is at 0.3 + 0.2 = 0.5, and the cushion's centre at 0.56 less half its 0.12
    // thickness puts it right on that, slightly tilted.
    art::Part(PrimitiveType::Cube, "Cushion", kPatch, g, {0.05f, 0.56f, -0.05f}, {0.7f, 0.12f, 0.6f},
              {0, 12, 4});
}

void Crate(Transform& m) {
    art::Part(PrimitiveType::Cube, "Box", kCrate, m, {0, 0.4f, 0}, {1.0f, 0.8f, 0.9f});
    for (float y : {0.15f, 0.65f})
        art::Part(PrimitiveType::Cube, "Slat", kCrateDark, m, {0, y, -0.46f}, {1.02f, 0.1f, 0.04f});
}

void Lid(Transform& g) {
    // Sits just over the box, whose top is at 0.8, turned and tilted so that it looks loose.
    art::Part(PrimitiveType::Cube, "Lid", kCrateDark, g, {0.1f, 0.86f, 0}, {1.05f, 0.06f, 0.95f}, {0, 10, 8});
}

const Breakable& Kind(int index) {
    // Built once on the first call, so the returned reference stays valid for as long as the
    // program runs. Indices alternate armchair and crate, and must not be negative.
    static const Breakable kinds[] = {
        {"OldArmchair",
         &Armchair,
         &Cushion,
         {{{-0.2f, 0.3f, 0.1f}, {0.9f, 0.14f, 0.45f}, {0, 20, 0}, kFabric},
          {{0.25f, 0.6f, -0.2f}, {0.8f, 0.14f, 0.35f}, {0, -35, 10}, kFabric},
          {{0, 0.9f, 0.2f}, {0.7f, 0.14f, 0.2f}, {0, 60, 0}, kFabricDark}}},
        {"OldCrate",
         &Crate,
         &Lid,
         {{{-0.15f, 0.3f, 0}, {1.0f, 0.1f, 0.22f}, {0, 15, 0}, kCrate},
          {{0.2f, 0.55f, 0.2f}, {1.0f, 0.1f, 0.22f}, {0, -40, 6}, kCrate},
          {{0, 0.8f, -0.25f}, {0.9f, 0.1f, 0.22f}, {0, 75, 0}, kCrateDark}}},
    };
    return kinds[index % 2];
}

// Stands for every kind, not just the armchair: if one kind had four boards, the pieces in the
// level would no longer add up to the quest's number.
[[nodiscard]] int PiecesPerBreakable() { return static_cast<int>(Kind(0).pieces.size()); }

void Piece(Transform& pieces, const PieceShape& shape) {
    // The board's size goes to the collider and the visible child, not to this object's scale, so
    // the physics and carrying parts sit on an unscaled object.
    auto& piece = art::Group(pieces, "Board", shape.at);
    piece.transform().SetLocalEulerAngles(shape.euler);
    piece.AddComponent<platform::Rigidbody>({.mass = 0.5f});
    // A little deeper than the board, so that it rests with its face on the floor.
    piece.AddComponent<platform::BoxCollider>(
        {.center = {0, -0.025f, 0}, .size = shape.size + Vector3{0, 0.05f, 0}});
    piece.AddComponent<FloorDirts>().height = kPieceHeight;
    art::Part(PrimitiveType::Cube, "Wood", shape.color, piece.transform(), {0, 0, 0}, shape.size);
}

SceneObject& Destructible(Transform& trash, const Breakable& kind, Vector3 at, float yaw) {
    auto& root = art::Group(trash, kind.name, at);
    root.transform().SetLocalEulerAngles({0, yaw, 0});
    root.SetTag("Destructable");
    // Wider than the solid body below, by 0.35 on each side across and 0.4 front and back, so a
    // character stopped by the body is already inside the trigger.
    root.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.7f, 0}, .size = {1.7f, 1.4f, 1.7f}, .isTrigger = true});
    // No references are set on the component here. Check what it expects of its children before
    // renaming or reordering the groups made below: Intact, Pieces, Loose, Dust.
    root.AddComponent<DestructableObject>();

    auto& intact = art::Group(root.transform(), "Intact", {0, 0, 0});
    kind.intact(intact.transform());
    // The body the character bumps into while it swings: it stays within the hitting trigger.
    intact.AddComponent<platform::BoxCollider>({.center = {0, 0.45f, 0}, .size = {1.0f, 0.9f, 0.9f}});

    auto& pieces = art::Group(root.transform(), "Pieces", {0, 0, 0});
    for (const PieceShape& shape : kind.pieces)
        Piece(pieces.transform(), shape);
    // The boards are complete but inactive, so they don't show inside the intact body.
    pieces.SetActive(false);

    auto& hidden = art::Group(root.transform(), "Loose", {0, 0, 0});
    kind.hidden(hidden.transform());

    auto& dust = art::Group(root.transform(), "Dust", {0, 0.6f, 0});
    // Turned to point the spray upwards. The system emits a single burst of 12 with no steady
    // rate, and stays still until something plays it.
    dust.transform().SetLocalEulerAngles({-90, 0, 0});
    dust.AddComponent<platform::ParticleSystem>(platform::ParticleSystemDef{.duration = 0.3f,
                                                                            .loop = false,
                                                                            .playOnAwake = false,
                                                                            .startLifetime = 0.6f,
                                                                            .startSpeed = 2.5f,
                                                                            .startSize = 0.2f,
                                                                            .startColor = kDust,
                                                                            .rateOverTime = 0,
                                                                            .burstCount = 12,
                                                                            .gravityModifier = 0.4f,
                                                                            .shapeAngle = 60,
                                                                            .shapeRadius = 0.4f});
    return root;
}

SceneObject& Bag(Transform& trash, Vector3 at, int index) {
    auto& bag = art::Group(trash, "JunkBag", at);
    bag.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.35f, 0}, .size = {0.8f, 0.7f, 0.8f}, .isTrigger = true});
    // The bag itself carries the component, as each board does, so both count as one piece of
    // trash.
    bag.AddComponent<FloorDirts>().height = kBagHeight;
    const Color color = kBags[index % 2];
    // Half the sack's 0.54 height is its 0.27 offset, so it rests on the ground. The turn by index
    // keeps neighbouring bags from looking identical.
    art::Part(PrimitiveType::Sphere, "Sack", color, bag.transform(), {0, 0.27f, 0}, {0.62f, 0.54f, 0.58f},
              {0, static_cast<float>(index) * 37.0f, 0});
    art::Part(PrimitiveType::Sphere, "Knot", color, bag.transform(), {0, 0.56f, 0}, {0.16f, 0.14f, 0.16f});
    return bag;
}

// The dumpster on the porch: its trigger takes the carried trash; child 0 is where the trash
// drops in.
SceneObject& Dumpster(Transform& trash) {
    auto& remover = art::Group(trash, "Dumpster", kDumpsterAt);
    remover.SetTag("TrashRemover");
    // Reaches 0.45 past the solid bin at the sides and 0.5 at front and back, so a character can
    // enter it without getting through the bin.
    remover.AddComponent<platform::BoxCollider>(
        {.center = {0, 1, 0}, .size = {2.6f, 2, 2.1f}, .isTrigger = true});
    // Must stay the first child added, ahead of the bin. At 0.9 it lies below the bin's 1.1 top.
    art::Group(remover.transform(), "DropPoint", {0, 0.9f, 0});
    auto& bin = art::Group(remover.transform(), "Bin", {0, 0, 0});
    art::SolidPart(PrimitiveType::Cube, "Body", kDumpster, bin.transform(), {0, 0.55f, 0},
                   {1.7f, 1.1f, 1.1f});
    art::Part(PrimitiveType::Cube, "Rim", kDumpsterDark, bin.transform(), {0, 1.12f, 0},
              {1.78f, 0.08f, 1.18f});
    art::Part(PrimitiveType::Cube, "Lid", kDumpsterDark, bin.transform(), {0, 1.45f, 0.62f},
              {1.7f, 0.06f, 0.7f}, {-70, 0, 0});
    for (float x : {-0.6f, 0.6f})
        art::Part(PrimitiveType::Cylinder, "Wheel", {0.1f, 0.1f, 0.1f, 1}, bin.transform(), {x, 0.08f, -0.5f},
                  {0.16f, 0.04f, 0.16f}, {0, 0, 90});
    return remover;
}

/// A spot for a piece of junk, in a room's own space (x across, z from front to back).
struct Spot {
    float x, z;
};

// Spots in a room of `w` by `d`: the breakables stand at the back, the bags along the sides.
std::vector<Spot> BreakableSpots(float w, float d) {
    // The 1.1 margin fits the hitting trigger: 1.7 wide and turned by 20 degrees, it reaches about
    // 1.09 from its centre, so it just stays within the room's bounds.
    return {{-w / 2 + 1.1f, d / 2 - 1.1f}, {w / 2 - 1.1f, d / 2 - 1.1f}};
}
std::vector<Spot> BagSpots(float w, float d) {
    return {{-w / 2 + 0.7f, -0.3f},
            {w / 2 - 0.7f, -0.3f},
            {-w / 2 + 0.7f, -d / 2 + 0.9f},
            {w / 2 - 0.7f, -d / 2 + 0.9f},
            {0, d / 2 - 0.6f}};
}

// The way in from the door stays clear.
bool OnTheWayIn(const HousePlan& plan, const Room& room, Spot spot) {
    // The spot is relative to the room, the door to the plan, so the spot is shifted by the room's
    // centre before the two are compared.
    const float x = room.centre.x + spot.x;
    // With a door 1.2 wide, spots less than 1.5 to either side of its middle are ruled out, but
    // only within 2.6 of the room's front edge.
    return std::abs(x - plan.doorX) < plan.doorWidth * 0.5f + 0.9f && spot.z < -room.depth / 2 + 2.6f;
}

Vector3 At(const Room& room, Spot spot) { return room.centre + Vector3{spot.x, kLevelGround, spot.z}; }

// One bag beside every breakable, and the bags make up what the breakables leave short.
int BreakablesFor(const HousePlan& plan) { return plan.trashPieces / (PiecesPerBreakable() + 1); }

} // namespace

// Expects `build.shell` to be filled already, as its colliders are copied into the quest at the
// end.
QuestManager& BuildTrashQuest(HouseBuild& build, SceneObject& questObject) {
    const HousePlan& plan = build.plan;
    auto& trash = build.levelRoot.AddChild("Trash");
    const auto rooms = plan.rooms;
    const int roomCount = static_cast<int>(rooms.size());

    SceneObject* first = nullptr;
    // For 14 pieces this gives 14 / 4 = 3 breakables, hence 9 boards, and the 5 bags below
    // complete the 14. Fewer than 4 pieces means bags only.
    const int breakables = BreakablesFor(plan);
    for (int i = 0; i < breakables && roomCount > 0; ++i) {
        const Room& room = rooms[static_cast<std::size_t>(i % roomCount)];
        const auto spots = BreakableSpots(room.width, room.depth);
        // Rooms are filled in rounds: with two rooms, breakables 0 and 1 take the first corner of
        // each, 2 and 3 the second, and number 4 would land on the first corner of room 0 again.
        const Spot spot = spots[static_cast<std::size_t>(i / roomCount) % spots.size()];
        auto& made = Destructible(trash.transform(), Kind(i), At(room, spot), spot.x < 0 ? 20.0f : -20.0f);
        if (!first) first = &made;
    }
    // The division's remainder ends up here, so there are up to three more bags than breakables.
    const int bags = plan.trashPieces - breakables * PiecesPerBreakable();
    for (int i = 0; i < bags && roomCount > 0; ++i) {
        const Room& room = rooms[static_cast<std::size_t>(i % roomCount)];
        // In a room at least 3.2 deep the spot at the middle of the back wall is never ruled out,
        // which keeps the list from being empty for the modulo below.
        std::vector<Spot> free;
        for (Spot spot : BagSpots(room.width, room.depth)) {
            if (!OnTheWayIn(plan, room, spot)) free.push_back(spot);
        }
        const Spot spot = free[static_cast<std::size_t>(i / roomCount) % free.size()];
        Bag(trash.transform(), At(room, spot), i);
    }
    Dumpster(trash.transform());
    // Switched off only after everything is in place, which hides the junk and the dumpster
    // together.
    trash.SetActive(false);

    auto& quest = questObject.AddComponent<TrashQuest>();
    quest.questText = std::string(plan.trashCaption);
    // Has to match the boards and bags placed above, so change the split and this number together.
    quest.trashNumber = plan.trashPieces;
    quest.trashObject = &trash;
    quest.houseCollider = build.shell.houseCollider;
    quest.doorCollider = build.shell.doorCollider;
    // Points at the first breakable, or at the whole trash group when the plan is too small to
    // have one.
    quest.onBoardingObject = first ? first : &trash;
    return quest;
}

} // namespace renovation
