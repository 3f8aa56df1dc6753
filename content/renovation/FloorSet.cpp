/*
 * Builds the scene side of the floor quest: a crate of loose pieces on the porch and, in each
 * room, a grid of slots, a finished board and a pad for picking the design. BuildFloorQuest makes
 * the crate first, then walks the plan's rooms and shares the pieces out among them. In each room
 * the renderers and slot group from BuildRoomFloor go to a MaterialHolder, and the pad is wired to
 * that holder. Crate, slots, finished boards and pads all start inactive; this code sets up the
 * references through which the behaviours reveal them.
 */
#include "content/renovation/FloorSet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "_Behavioral/FloorChooser.h"
#include "_Behavioral/FloorCounter.h"
#include "_Behavioral/FloorLoader.h"
#include "_Behavioral/MaterialHolder.h"
#include "_Behavioral/ObjectSpectations.h"
#include "_Behavioral/Quests/FloorQuest.h"
#include "_Behavioral/SelectWithoutChoose.h"
#include "content/art/Parts.h"
#include "content/renovation/FloorDesigns.h"
#include "content/renovation/FortuneView.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/SpriteRenderer.h"

using art::Group;
using art::Part;
using platform::Color;
using platform::PrimitiveType;
using platform::SceneObject;
using platform::Vector3;

namespace renovation {
namespace {

// The level object stands 0.3 below the garden, so its ground is at local height 0.3.
constexpr float kGround = 0.3f;
// A slot's origin stands this far above the floor: the laid piece lands there and the smoke
// comes out below it, on the floor, as the tile appears.
constexpr float kSlotLift = 0.5f;
// Slot tiles and the finished board share this thickness and the same 0.01 clearance, so both span
// local heights 0.31 to 0.36 and swapping one for the other does not shift the floor.
constexpr float kTileThickness = 0.05f;
// Walls stand on the rooms' edges; the tiles keep clear of them.
constexpr float kWallInset = 0.15f;
// The crate on the west end of the porch, clear of the path to the door.
constexpr Vector3 kCratePosition{-11.6f, kGround, 28.4f};

constexpr Color kCrateWood{0.66f, 0.45f, 0.24f, 1};
constexpr Color kCrateSlat{0.50f, 0.32f, 0.16f, 1};
constexpr Color kRawTile{0.93f, 0.82f, 0.66f, 1};
constexpr Color kPadRim{0.33f, 0.17f, 0.38f, 1};
constexpr Color kPadTop{1.0f, 0.86f, 0.30f, 1};
constexpr Color kAutoPadTop{0.50f, 0.85f, 0.55f, 1};

// Columns run along x and rows along z; slot i sits at column i % columns, row i / columns.
struct Grid {
    int columns = 1, rows = 1;
};

// The grid of `count` slots whose tiles come closest to square on a `width` × `depth` floor.
Grid GridFor(int count, float width, float depth) {
    Grid best{count, 1};
    // Infinity lets the first candidate, a single column, replace the starting value whatever its
    // skew.
    float bestSkew = INFINITY;
    for (int columns = 1; columns <= count; ++columns) {
        if (count % columns != 0) continue;
        const int rows = count / columns;
        // The log makes a tile twice as wide as deep score the same as one twice as deep as wide;
        // 0 is a square. Six tiles on a 6 × 4 floor: 1 × 6 scores 2.20, 2 × 3 scores 0.81, 3 × 2
        // gives 2 × 2 tiles and scores 0, so it wins. A prime count can only form a single row or
        // column.
        const float skew =
            std::abs(std::log((width / static_cast<float>(columns)) / (depth / static_cast<float>(rows))));
        // The strict comparison settles a tie in favour of fewer columns.
        if (skew < bestSkew) {
            bestSkew = skew;
            best = {columns, rows};
        }
    }
    return best;
}

// One box mesh for every slot, in slot units (the slot is scaled to its tile): the tile lies on
// the floor, kSlotLift below the slot's origin, with a thin gap to its neighbours.
const std::shared_ptr<platform::Mesh>& SlotTileMesh() {
    // Made on the first call and shared by the slots of every room, so changing its vertices later
    // would change them all.
    static const std::shared_ptr<platform::Mesh> mesh = [] {
        auto tile = platform::PrimitiveMesh::Cube({0.96f, kTileThickness, 0.96f});
        std::vector<Vector3> vertices = tile->vertices();
        for (Vector3& v : vertices)
            v.y += -kSlotLift + kTileThickness / 2 + 0.01f;
        tile->SetVertices(std::move(vertices));
        tile->SetName("FloorSlotTile");
        return tile;
    }();
    return mesh;
}

std::shared_ptr<platform::Material> Translucent(const char* name, const Color& color) {
    return platform::Material::Create({.name = name, .shader = "Transparent", .color = color});
}

// One translucent white for the markers of all rooms; recolouring it for one room would recolour
// the others.
const std::shared_ptr<platform::Material>& MarkerMaterial() {
    static const auto material = Translucent("FloorSlotMarker", {1, 1, 1, 0.45f});
    return material;
}

// --- the crate -----------------------------------------------------------------------------

std::shared_ptr<const platform::AnimatorController> CrateController() {
    // The controller is const and shared. It has no transition out of Open, so a crate that has
    // opened stays open.
    static const auto controller =
        std::make_shared<const platform::AnimatorController>(platform::AnimatorController{
            .name = "FloorCrate",
            .parameters = {{.name = "BoxOpen"}},
            .layers = {{.states = {{.name = "Closed"},
                                   {.name = "Open",
                                    .clip = platform::AnimationClip{.name = "CrateOpen",
                                                                    .duration = 0.5f,
                                                                    .pose =
                                                                        [](SceneObject& crate, float time) {
                                                                            // The lid is looked up by name, so this must match
                                                                            // the group made in BuildCrate; without it the pose
                                                                            // does nothing. The angle grows linearly, -57.5
                                                                            // degrees at 0.25 s, and the min holds it at -115
                                                                            // once the clip's half second is over.
                                                                            if (platform::Transform* lid =
                                                                                    crate.transform().Find(
                                                                                        "LidPivot"))
                                                                                lid->SetLocalEulerAngles(
                                                                                    {-115 *
                                                                                         std::min(time / 0.5f,
                                                                                                  1.0f),
                                                                                     0, 0});
                                                                        }}}},
                        .defaultState = "Closed",
                        .transitions = {{.from = "Closed", .to = "Open", .conditions = {{"BoxOpen"}}}}}}});
    return controller;
}

// Raw pointers to what BuildCrate added under its parent, for wiring the quest; nothing here owns
// them.
struct Crate {
    SceneObject* crate = nullptr;
    SceneObject* tiles = nullptr;
    platform::Animator* animator = nullptr;
};

// Builds the crate with one hidden piece for each of `pieces`. It comes back inactive, with both
// the crate and its Tiles child at zero scale, so showing the pieces takes activating the crate
// and scaling up both objects.
Crate BuildCrate(SceneObject& parent, int pieces) {
    SceneObject& crate = parent.AddChild("FloorCrate");
    crate.transform().SetLocalPosition(kCratePosition);
    platform::Transform& c = crate.transform();
    Part(PrimitiveType::Cube, "Bottom", kCrateSlat, c, {0, 0.05f, 0}, {1.5f, 0.1f, 1.5f});
    // The boards centre on ±0.7 and are 0.1 thick. The X sides run the full 1.5, while the Z sides
    // are 1.3 wide to fit exactly between their inner faces at ±0.65.
    for (float side : {-0.7f, 0.7f}) {
        Part(PrimitiveType::Cube, "SideX", kCrateWood, c, {side, 0.42f, 0}, {0.1f, 0.74f, 1.5f});
        Part(PrimitiveType::Cube, "SideZ", kCrateWood, c, {0, 0.42f, side}, {1.3f, 0.74f, 0.1f});
        // The dark slats across the boards make it read as a crate, not a box.
        Part(PrimitiveType::Cube, "Slat", kCrateSlat, c, {0, 0.42f, side * 1.04f}, {1.3f, 0.12f, 0.03f});
        Part(PrimitiveType::Cube, "Slat", kCrateSlat, c, {side * 1.04f, 0.42f, 0}, {0.03f, 0.12f, 1.3f});
    }
    // The pivot lies on the crate's +z top edge and the lid hangs 0.75 back from it, so turning
    // the pivot swings the lid as on a hinge instead of spinning it about its middle.
    auto& lidPivot = Group(c, "LidPivot", {0, 0.8f, 0.75f});
    Part(PrimitiveType::Cube, "Lid", kCrateWood, lidPivot.transform(), {0, 0.04f, -0.75f},
         {1.56f, 0.08f, 1.56f});
    Part(PrimitiveType::Cube, "LidSlat", kCrateSlat, lidPivot.transform(), {0, 0.09f, -0.75f},
         {1.56f, 0.03f, 0.14f});
    // This collider is solid and matches the crate's outline; the trigger on Tiles reaches 0.6
    // further on each side.
    crate.AddComponent<platform::BoxCollider>({.center = {0, 0.4f, 0}, .size = {1.5f, 0.8f, 1.5f}});
    auto& animator = crate.AddComponent<platform::Animator>(CrateController());

    SceneObject& tiles = crate.AddChild("Tiles");
    tiles.transform().SetLocalPosition({0, 0.05f, 0});
    // Standing beside the crate is enough to take from it.
    tiles.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.6f, 0}, .size = {2.7f, 2.0f, 2.7f}, .isTrigger = true});
    auto& loader = tiles.AddComponent<FloorLoader>();
    loader.height = 0.1f;
    // Every piece takes this one material, so they do not depend on separate ones from Part.
    static const auto raw = platform::Material::Create({.name = "RawTile", .color = kRawTile});
    for (int i = 0; i < pieces; ++i) {
        SceneObject& piece = tiles.AddChild("Tile_" + std::to_string(i));
        // The piece itself keeps a uniform scale (the crate and the slot scale it as a whole);
        // its flat shape is the child's.
        Part(PrimitiveType::Cube, "Tile", kRawTile, piece.transform(), {0, 0, 0}, {0.9f, 0.07f, 0.9f})
            .GetComponent<platform::MeshRenderer>()
            ->SetSharedMaterial(raw);
        // The pieces are all created up front and kept inactive until they are needed.
        piece.SetActive(false);
    }
    tiles.transform().SetLocalScale(Vector3(0));
    crate.transform().SetLocalScale(Vector3(0));
    crate.SetActive(false);
    return {&crate, &tiles, &animator};
}

// --- a room --------------------------------------------------------------------------------

struct RoomFloor {
    std::vector<platform::Ref<platform::MeshRenderer>> renderers; // the slots', then the finished floor's
    // The parent of all the slots and their markers; it becomes the holder's relatedObjects.
    SceneObject* slots = nullptr;
};

// Fills `floor`, whose origin is the room's centre, with `count` slots, their markers and the
// finished board. The slot group and the board are both left inactive and handed to the room's
// FloorCounter.
RoomFloor BuildRoomFloor(SceneObject& floor, const Room& room, int count) {
    RoomFloor built;
    auto& counter = floor.AddComponent<FloorCounter>();
    // The same `count` drives the slot loop below, which keeps the counter's total equal to the
    // slots that exist.
    counter.floorCount = count;
    floor.AddComponent<platform::BoxCollider>({.center = {0, kGround + 1.2f, 0},
                                               .size = {room.width - 0.4f, 2.4f, room.depth - 0.4f},
                                               .isTrigger = true});

    // A 6.3 × 4.3 room leaves 6 × 4 to tile. With six pieces the grid is 3 × 2 and each tile 2 ×
    // 2, so slot 0 is centred at (-2, -1) and slot 4, in column 1 and row 1, at (0, 1).
    const float width = room.width - 2 * kWallInset, depth = room.depth - 2 * kWallInset;
    const Grid grid = GridFor(count, width, depth);
    const float tileW = width / static_cast<float>(grid.columns),
                tileD = depth / static_cast<float>(grid.rows);
    const auto& firstDesign = FloorDesignOf(0).material;

    SceneObject& slots = floor.AddChild("Slots");
    built.slots = &slots;
    // Where the tiles go: one mesh for the whole room, so the markers cost one draw, not one a
    // slot (a laid tile covers its marker).
    std::vector<Vector3> markerVertices;
    std::vector<int> markerTriangles;
    // Sized in real units, since the merged mesh is not under the slots' scale. At 0.86 of a tile
    // it stays inside the 0.96 the laid tile covers.
    const auto marker = platform::PrimitiveMesh::Cube({0.86f * tileW, 0.01f, 0.86f * tileD});
    for (int i = 0; i < count; ++i) {
        const int column = i % grid.columns, row = i / grid.columns;
        SceneObject& slot = slots.AddChild("Slot_" + std::to_string(i));
        slot.SetTag("Floor");
        slot.transform().SetLocalPosition({-width / 2 + (static_cast<float>(column) + 0.5f) * tileW,
                                           kGround + kSlotLift,
                                           -depth / 2 + (static_cast<float>(row) + 0.5f) * tileD});
        // Height stays unscaled, so the mesh's drop of kSlotLift still ends on the floor.
        slot.transform().SetLocalScale({tileW, 1, tileD});
        slot.AddComponent<platform::MeshFilter>(SlotTileMesh());
        auto& tile = slot.AddComponent<platform::MeshRenderer>(firstDesign);
        // Only the renderer is off: the slot object itself stays active within its group, so its
        // trigger and ObjectSpectations are there before the tile can be seen.
        tile.SetEnabled(false);
        // Relative to the lifted origin this spans -0.5 to 0.3, from the ground to 0.8 above it.
        // The 0.9 footprint leaves a gap between neighbouring slots' triggers.
        slot.AddComponent<platform::BoxCollider>(
            {.center = {0, -0.1f, 0}, .size = {0.9f, 0.8f, 0.9f}, .isTrigger = true});
        auto& spectations = slot.AddComponent<ObjectSpectations>();
        // The first design is only the starting value, the same one the renderer gets.
        spectations.mat = firstDesign;
        spectations.floorCounter = counter;
        const int first = static_cast<int>(markerVertices.size());
        // Brings the marker from the slot's height of 0.8 down to 0.315, so it spans 0.31 to 0.32,
        // below the tile's top at 0.36.
        const Vector3 at = slot.transform().localPosition() - Vector3{0, kSlotLift - 0.015f, 0};
        for (const Vector3& v : marker->vertices())
            markerVertices.push_back(v + at);
        // The cube's indices start at 0, so each copy is shifted by the vertices already merged;
        // without this every triangle would point at the first slot's marker.
        for (int index : marker->triangles())
            markerTriangles.push_back(first + index);
        built.renderers.emplace_back(tile);
    }
    auto markers = platform::Mesh::Create("FloorSlotMarkers");
    markers->SetVertices(std::move(markerVertices));
    markers->SetTriangles(std::move(markerTriangles));
    markers->RecalculateNormals();
    // The markers are a sibling of the slots, so the group has count + 1 children and the last is
    // not a slot.
    SceneObject& markerObject = slots.AddChild("Markers");
    markerObject.AddComponent<platform::MeshFilter>(std::move(markers));
    markerObject.AddComponent<platform::MeshRenderer>(MarkerMaterial());
    slots.SetActive(false);

    // The finished floor is one board with the design repeated once a tile, without the gaps.
    SceneObject& finished = floor.AddChild("FinishedFloor");
    finished.transform().SetLocalPosition({0, kGround + kTileThickness / 2 + 0.01f, 0});
    auto board = platform::PrimitiveMesh::Cube({width, kTileThickness, depth});
    // Multiplying the coordinates by the grid takes them past 1, which repeats the design only
    // because the floor textures use WrapMode::Repeat.
    std::vector<platform::Vector2> uv = board->uv();
    for (platform::Vector2& t : uv)
        t *= platform::Vector2(static_cast<float>(grid.columns), static_cast<float>(grid.rows));
    board->SetUV(std::move(uv));
    finished.AddComponent<platform::MeshFilter>(std::move(board));
    // Added after the slots, so the finished board's renderer is the last in the list.
    built.renderers.emplace_back(finished.AddComponent<platform::MeshRenderer>(firstDesign));
    finished.SetActive(false);

    counter.floorParent = slots;
    counter.floorToOpen = finished;
    return built;
}

// The pad stands just inside the room, on the side toward the house's door.
Vector3 PadPosition(const Room& room, const HousePlan& plan) {
    // Keeps the pad's centre at least 1 from the side walls. The room must be at least 2 wide, or
    // the clamp's bounds would cross.
    const float halfW = room.width / 2 - 1.0f;
    // The door's x is made relative to the room. A door at 2 and a 6-wide room centred at 6 give
    // -4, which is clamped to -2.
    const float x = std::clamp(plan.doorX - room.centre.x, -halfW, halfW);
    return {x, kGround, -room.depth / 2 + 1.1f};
}

void PadLook(SceneObject& pad, const Color& top, int designs) {
    Part(PrimitiveType::Cylinder, "Rim", kPadRim, pad.transform(), {0, 0.02f, 0}, {1.5f, 0.02f, 1.5f});
    Part(PrimitiveType::Cylinder, "Top", top, pad.transform(), {0, 0.045f, 0}, {1.3f, 0.02f, 1.3f});
    // The designs on offer lie on the pad.
    for (int i = 0; i < designs; ++i) {
        SceneObject& icon = pad.AddChild("Design_" + std::to_string(i));
        // Three icons land at -0.4, 0 and 0.4. The offset of 1 centres a row of three only, so
        // another number of designs needs another offset.
        const float x = designs == 1 ? 0.0f : (static_cast<float>(i) - 1) * 0.4f;
        icon.transform().SetLocalPosition({x, 0.07f, 0});
        icon.transform().SetLocalEulerAngles({90, 0, 0});
        icon.transform().SetLocalScale(Vector3(designs == 1 ? 0.7f : 0.36f));
        // The icons are 128 texels wide, so at 128 pixels per unit a sprite is 1 unit before
        // scaling; at 0.36 wide and 0.4 apart, neighbours leave a gap of 0.04.
        icon.AddComponent<platform::SpriteRenderer>(FloorDesignOf(i).icon).pixelsPerUnit = 128;
    }
}

// The pad for a room whose design comes from the wheel. Its trigger and FloorChooser sit on a Zone
// child, and the chooser is given the holder's object and the view's wheel.
SceneObject& WheelPad(SceneObject& floor, const Vector3& at, MaterialHolder& holder,
                      const FortuneView& view) {
    SceneObject& pad = floor.AddChild("Pad");
    pad.transform().SetLocalPosition(at);
    PadLook(pad, kPadTop, kFloorDesignCount);
    SceneObject& zone = pad.AddChild("Zone");
    zone.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.6f, 0}, .size = {1.2f, 1.2f, 1.2f}, .isTrigger = true});
    auto& chooser = zone.AddComponent<FloorChooser>();
    chooser.uiOpen = holder.object();
    chooser.fortuneWheel = view.wheel;
    pad.SetActive(false);
    return pad;
}

// The counterpart of WheelPad for a room without a wheel: it shows only design 0, and the trigger
// and SelectWithoutChoose sit on the pad itself.
SceneObject& AutoPad(SceneObject& floor, const Vector3& at, MaterialHolder& holder) {
    SceneObject& pad = floor.AddChild("AutoPad");
    pad.transform().SetLocalPosition(at);
    PadLook(pad, kAutoPadTop, 1);
    pad.AddComponent<platform::BoxCollider>(
        {.center = {0, 0.6f, 0}, .size = {1.2f, 1.2f, 1.2f}, .isTrigger = true});
    pad.AddComponent<SelectWithoutChoose>().holder = holder;
    pad.SetActive(false);
    return pad;
}

// An automatic choice folds its panel away as a wheel's would: give it one of its own, empty.
MaterialHolder& AutoChoice(SceneObject& floor) {
    SceneObject& panel = floor.AddChild("AutoChoice").AddChild("Panel");
    auto& holder = panel.AddChild("Holder").AddComponent<MaterialHolder>();
    // The three fields follow the design indices 0 to 2 and share the materials that FloorDesignOf
    // keeps.
    holder.material1 = FloorDesignOf(0).material;
    holder.material2 = FloorDesignOf(1).material;
    holder.material3 = FloorDesignOf(2).material;
    return holder;
}

} // namespace

QuestManager& BuildFloorQuest(HouseBuild& build, platform::SceneObject& questObject) {
    const HousePlan& plan = build.plan;
    auto& quest = questObject.AddComponent<FloorQuest>();
    quest.questText = std::string(plan.floorCaption);
    quest.floorNumber = static_cast<float>(plan.floorPieces);

    SceneObject& set = build.levelRoot.AddChild("FloorSet");
    const Crate crate = BuildCrate(set, plan.floorPieces);
    // floorLoader takes the whole crate, while the FloorLoader component sits on the tiles object
    // that goes to floorParent.
    quest.floorLoader = *crate.crate;
    quest.floorParent = *crate.tiles;
    quest._anim = *crate.animator;
    quest.onboardingPoint = *crate.crate;

    const int roomCount = static_cast<int>(plan.rooms.size());
    // A plan without rooms still gets its quest and crate, but no pads; returning here also avoids
    // dividing by zero when the pieces are shared out.
    if (roomCount == 0) return quest;
    const FortuneView view = SceneFortuneView(build.levelRoot.scene());
    for (int r = 0; r < roomCount; ++r) {
        const Room& room = plan.rooms[static_cast<std::size_t>(r)];
        // The shell may have fewer rooms than the plan, or an empty reference for one. Such a room
        // gets a plain group at its centre, so the floor is still built in the right place.
        SceneObject* roomGroup = r < static_cast<int>(build.shell.rooms.size())
                                     ? build.shell.rooms[static_cast<std::size_t>(r)].get()
                                     : nullptr;
        if (!roomGroup) {
            roomGroup = &set.AddChild(std::string(room.name));
            roomGroup->transform().SetLocalPosition(room.centre);
        }
        // The pieces share out over the rooms, the first rooms taking what does not divide.
        const int count = plan.floorPieces / roomCount + (r < plan.floorPieces % roomCount ? 1 : 0);
        // Eight pieces over three rooms give 3, 3 and 2. The counts always add up to floorPieces,
        // the number of pieces in the crate.
        SceneObject& floor = roomGroup->AddChild("Floor");
        RoomFloor built = BuildRoomFloor(floor, room, count);

        // Only the last of several rooms chooses by itself; a house with one room uses the wheel.
        const bool automatic = roomCount > 1 && r == roomCount - 1;
        MaterialHolder& holder = automatic ? AutoChoice(floor)
                                           : AddFloorChoice(view, "FloorChoice_" + std::string(plan.name) +
                                                                      "_" + std::string(room.name));
        // The list holds the slots and the finished board, so the holder can reach both with one
        // design. It is moved, so built.renderers must not be used after this.
        holder.objects = std::move(built.renderers);
        // The room's slots come once its design is chosen, so every tile is laid in it.
        holder.relatedObjects = *built.slots;
        const Vector3 at = PadPosition(room, plan);
        // One pad is added per room in plan order, so entry r belongs to room r.
        quest.floorPositionPoints.emplace_back(automatic ? AutoPad(floor, at, holder)
                                                         : WheelPad(floor, at, holder, view));
    }
    return quest;
}

} // namespace renovation
