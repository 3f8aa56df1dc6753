/*
 * Builds simple furniture out of coloured primitives, one function for each kind, plus a cardboard
 * box and a floor marker. BuildFurniture picks the function for a kind and hangs the parts on the
 * given transform, mostly through Box, Legs and Chair. The pieces share one frame: origin on the
 * floor near the middle, y up, back towards +z and front towards -z. FurnitureFootprint is a
 * separate table of floor sizes in x and z, the form BuildFurnitureMarker takes, so the two must
 * be kept in step by hand.
 */
#include "content/renovation/FurnitureArt.h"

#include "content/art/Parts.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace renovation {

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// Fixed colours, the same whatever accent a piece is given.
constexpr Color kWood{0.66f, 0.46f, 0.27f, 1};
constexpr Color kDarkWood{0.42f, 0.27f, 0.15f, 1};
constexpr Color kLinen{0.96f, 0.95f, 0.91f, 1};
constexpr Color kWhiteGoods{0.92f, 0.93f, 0.95f, 1};
constexpr Color kSteel{0.62f, 0.65f, 0.70f, 1};
constexpr Color kBlack{0.14f, 0.14f, 0.16f, 1};
constexpr Color kLeaf{0.26f, 0.60f, 0.26f, 1};
constexpr Color kPot{0.80f, 0.44f, 0.26f, 1};
constexpr Color kLampShade{1.0f, 0.92f, 0.68f, 1};
constexpr Color kCardboard{0.78f, 0.60f, 0.38f, 1};
constexpr Color kTape{0.92f, 0.84f, 0.62f, 1};
constexpr Color kMarkerBox{1.0f, 0.78f, 0.25f, 1};

// Lighter and darker shades of an accent, for cushions against their frame.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// `at` is the centre and `size` the full extent, so a box standing on the floor needs at.y equal
// to half its height.
void Box(const char* name, Color color, Transform& parent, Vector3 at, Vector3 size) {
    art::Part(PrimitiveType::Cube, name, color, parent, at, size);
}

// Four legs of `height` under a top of `w` × `d`, set in by `inset`.
void Legs(Transform& parent, float w, float d, float height, float inset, Color color, float thick = 0.07f) {
    // The inset runs from the top's edge to the leg's centre, not to its outer face: w 1.4 and
    // inset 0.08 put the legs at x = ±0.62.
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f})
            Box("Leg", color, parent, {x * (w / 2 - inset), height / 2, z * (d / 2 - inset)},
                {thick, height, thick});
    }
}

// The head lies towards +z. The blanket is 1.54 wide on a 1.5 mattress, so it hangs 0.02 over each
// side, and its underside sinks 0.01 into the mattress to leave no gap.
void Bed(Transform& p, Color accent) {
    Box("Frame", kWood, p, {0, 0.2f, 0}, {1.6f, 0.25f, 2.1f});
    Box("Headboard", kDarkWood, p, {0, 0.55f, 1.02f}, {1.7f, 1.1f, 0.1f});
    Box("Footboard", kDarkWood, p, {0, 0.35f, -1.04f}, {1.7f, 0.5f, 0.08f});
    Box("Mattress", kLinen, p, {0, 0.42f, 0.05f}, {1.5f, 0.2f, 1.95f});
    Box("Blanket", accent, p, {0, 0.54f, -0.3f}, {1.54f, 0.06f, 1.25f});
    for (float x : {-0.38f, 0.38f})
        Box("Pillow", kLinen, p, {x, 0.6f, 0.72f}, {0.6f, 0.14f, 0.36f});
}

void Wardrobe(Transform& p, Color accent) {
    Box("Body", kWood, p, {0, 1.0f, 0}, {1.4f, 2.0f, 0.6f});
    for (float x : {-0.35f, 0.35f}) {
        // Doors 0.66 wide centred at ±0.35 leave a gap of 0.04 down the middle. Shade does not
        // clamp, so a factor above 1 has to suit the colour: here red goes from 0.66 to about
        // 0.74.
        Box("Door", Shade(kWood, 1.12f), p, {x, 1.04f, -0.31f}, {0.66f, 1.8f, 0.03f});
        // Scaling x by 0.15 brings each knob to about ±0.05, beside the gap where the doors meet.
        Box("Knob", kDarkWood, p, {x * 0.15f, 1.05f, -0.34f}, {0.05f, 0.22f, 0.04f});
    }
    Box("Crown", kDarkWood, p, {0, 2.03f, 0}, {1.48f, 0.08f, 0.66f});
    Box("Hatbox", accent, p, {0.3f, 2.2f, 0}, {0.4f, 0.26f, 0.4f});
}

void Sofa(Transform& p, Color accent) {
    // The frame is a darker accent, so the seats and cushions stand out from it.
    const Color frame = Shade(accent, 0.78f);
    Box("Base", frame, p, {0, 0.25f, 0}, {2.0f, 0.36f, 0.9f});
    Box("Back", frame, p, {0, 0.65f, 0.33f}, {2.0f, 0.7f, 0.24f});
    for (float x : {-0.9f, 0.9f})
        Box("Arm", frame, p, {x, 0.5f, -0.02f}, {0.22f, 0.5f, 0.86f});
    for (float x : {-0.4f, 0.4f}) {
        Box("Seat", accent, p, {x, 0.48f, -0.08f}, {0.78f, 0.14f, 0.62f});
        Box("Cushion", accent, p, {x, 0.78f, 0.16f}, {0.7f, 0.42f, 0.14f});
    }
    // The base starts at y = 0.07 and the legs end at 0.08, so they overlap by 0.01 and no slit
    // shows.
    Legs(p, 1.9f, 0.8f, 0.08f, 0.05f, kDarkWood);
}

void Armchair(Transform& p, Color accent) {
    const Color frame = Shade(accent, 0.78f);
    Box("Base", frame, p, {0, 0.25f, 0}, {0.9f, 0.36f, 0.85f});
    Box("Back", frame, p, {0, 0.65f, 0.32f}, {0.9f, 0.75f, 0.2f});
    for (float x : {-0.38f, 0.38f})
        Box("Arm", frame, p, {x, 0.5f, 0}, {0.16f, 0.5f, 0.8f});
    Box("Seat", accent, p, {0, 0.48f, -0.06f}, {0.6f, 0.14f, 0.6f});
    Legs(p, 0.8f, 0.75f, 0.08f, 0.05f, kDarkWood);
}

// The back is at local +z, so an unturned chair faces -z; facingNorth turns it half round to face
// +z. The turn is on the group, so the parts below keep one layout for both directions.
void Chair(Transform& p, Vector3 at, bool facingNorth, Color accent) {
    auto& chair = art::Group(p, "Chair", at);
    chair.transform().SetLocalEulerAngles({0, facingNorth ? 180.0f : 0.0f, 0});
    Transform& c = chair.transform();
    Legs(c, 0.42f, 0.42f, 0.45f, 0.04f, kDarkWood, 0.05f);
    Box("Seat", accent, c, {0, 0.47f, 0}, {0.44f, 0.05f, 0.44f});
    Box("Back", kDarkWood, c, {0, 0.75f, 0.2f}, {0.44f, 0.5f, 0.05f});
}

void DiningTable(Transform& p, Color accent) {
    Box("Top", kWood, p, {0, 0.74f, 0}, {1.4f, 0.06f, 0.9f});
    Legs(p, 1.4f, 0.9f, 0.72f, 0.08f, kDarkWood);
    Box("Runner", accent, p, {0, 0.78f, 0}, {1.0f, 0.01f, 0.3f});
    Box("Vase", kWhiteGoods, p, {0, 0.88f, 0}, {0.12f, 0.2f, 0.12f});
    // Chairs on the -z side face north and those on the +z side do not, so all four look at the
    // table. Seats reach to z = ±0.40 and the top to ±0.45, which tucks them 0.05 under it.
    for (float x : {-0.35f, 0.35f}) {
        Chair(p, {x, 0, -0.62f}, true, accent);
        Chair(p, {x, 0, 0.62f}, false, accent);
    }
}

void KitchenCounter(Transform& p, Color accent) {
    Box("Cabinets", kWhiteGoods, p, {0, 0.43f, 0}, {2.2f, 0.86f, 0.66f});
    Box("Worktop", kDarkWood, p, {0, 0.89f, -0.01f}, {2.26f, 0.06f, 0.7f});
    for (float x : {-0.75f, -0.2f, 0.35f})
        Box("Front", accent, p, {x, 0.45f, -0.34f}, {0.5f, 0.7f, 0.03f});
    // The worktop ends at y = 0.92. Sink and stove reach 0.945, so their faces stand clear of it
    // instead of flickering in the same plane.
    Box("Sink", kSteel, p, {-0.5f, 0.93f, 0}, {0.5f, 0.03f, 0.4f});
    Box("Tap", kSteel, p, {-0.5f, 1.05f, 0.22f}, {0.05f, 0.24f, 0.05f});
    Box("Stove", kBlack, p, {0.6f, 0.93f, 0}, {0.6f, 0.03f, 0.5f});
    Box("Oven", kBlack, p, {0.8f, 0.45f, -0.34f}, {0.5f, 0.55f, 0.03f});
    Box("Backsplash", accent, p, {0, 1.2f, 0.31f}, {2.2f, 0.56f, 0.04f});
}

void Fridge(Transform& p, Color /*accent*/) {
    Box("Body", kWhiteGoods, p, {0, 0.9f, 0}, {0.78f, 1.8f, 0.7f});
    // The seam at y = 1.18 parts the two doors: the upper handle starts at 1.27 and the lower one
    // ends at 1.05.
    Box("Seam", kSteel, p, {0, 1.18f, -0.355f}, {0.76f, 0.03f, 0.02f});
    Box("Handle", kSteel, p, {-0.3f, 1.45f, -0.38f}, {0.04f, 0.36f, 0.04f});
    Box("Handle", kSteel, p, {-0.3f, 0.8f, -0.38f}, {0.04f, 0.5f, 0.04f});
}

void Bookshelf(Transform& p, Color accent) {
    Box("Back", kDarkWood, p, {0, 0.95f, 0.17f}, {1.2f, 1.9f, 0.04f});
    for (float x : {-0.58f, 0.58f})
        Box("Side", kWood, p, {x, 0.95f, 0}, {0.05f, 1.9f, 0.38f});
    const Color spines[] = {accent, Shade(accent, 0.6f), {0.85f, 0.80f, 0.62f, 1}};
    for (int shelf = 0; shelf < 4; ++shelf) {
        // Shelves sit at y = 0.05, 0.65, 1.25 and 1.85. Books fill y + 0.03 to y + 0.41, below the
        // next board at y + 0.575.
        const float y = 0.05f + static_cast<float>(shelf) * 0.6f;
        Box("Shelf", kWood, p, {0, y, 0}, {1.16f, 0.05f, 0.36f});
        // The fourth board is the top of the case and carries no books.
        if (shelf == 3) break;
        // Adding the shelf number shifts the colours by one on each row (0 1 2, then 1 2 0, then 2
        // 0 1), so no colour repeats straight above itself.
        for (int book = 0; book < 3; ++book)
            Box("Books", spines[(book + shelf) % 3], p,
                {-0.36f + static_cast<float>(book) * 0.34f, y + 0.22f, 0}, {0.28f, 0.38f, 0.28f});
    }
}

// The desk is pushed back to z = 0.25 to leave room for the chair at -0.3, so desk and chair
// together sit around the origin.
void Desk(Transform& p, Color accent) {
    Box("Top", kWood, p, {0, 0.74f, 0.25f}, {1.4f, 0.05f, 0.65f});
    for (float x : {-0.62f, 0.62f})
        Box("Side", kWood, p, {x, 0.36f, 0.25f}, {0.06f, 0.72f, 0.6f});
    Box("Drawers", kDarkWood, p, {0.45f, 0.45f, 0.25f}, {0.36f, 0.5f, 0.56f});
    Box("Screen", kBlack, p, {0, 1.02f, 0.42f}, {0.56f, 0.36f, 0.04f});
    Box("Stand", kBlack, p, {0, 0.82f, 0.45f}, {0.06f, 0.12f, 0.06f});
    Chair(p, {0, 0, -0.3f}, true, accent);
}

void FloorLamp(Transform& p, Color /*accent*/) {
    art::Part(PrimitiveType::Cylinder, "Foot", kBlack, p, {0, 0.03f, 0}, {0.36f, 0.03f, 0.36f});
    art::Part(PrimitiveType::Cylinder, "Pole", kBlack, p, {0, 0.8f, 0}, {0.05f, 0.78f, 0.05f});
    art::Part(PrimitiveType::Cone, "Shade", kLampShade, p, {0, 1.62f, 0}, {0.5f, 0.42f, 0.5f});
}

// The second ball of leaves is smaller, lighter and off centre, which breaks up the round outline.
void Plant(Transform& p, Color /*accent*/) {
    art::Part(PrimitiveType::Cylinder, "Pot", kPot, p, {0, 0.22f, 0}, {0.42f, 0.22f, 0.42f});
    art::Part(PrimitiveType::Sphere, "Leaves", kLeaf, p, {0, 0.78f, 0}, {0.66f, 0.7f, 0.66f});
    art::Part(PrimitiveType::Sphere, "Leaves", Shade(kLeaf, 1.2f), p, {0.1f, 1.12f, -0.05f},
              {0.4f, 0.42f, 0.4f});
}

// The layers end at y = 0.022, 0.029 and 0.035. Each top must stay above the one before, or the
// lower layer would hide it or flicker through.
void Rug(Transform& p, Color accent) {
    Box("Rug", accent, p, {0, 0.012f, 0}, {2.0f, 0.02f, 1.4f});
    Box("Pattern", Shade(accent, 0.7f), p, {0, 0.024f, 0}, {1.5f, 0.01f, 0.9f});
    Box("Centre", kLinen, p, {0, 0.03f, 0}, {0.8f, 0.01f, 0.4f});
}

void TvStand(Transform& p, Color accent) {
    Box("Cabinet", kDarkWood, p, {0, 0.25f, 0}, {1.6f, 0.5f, 0.45f});
    for (float x : {-0.4f, 0.4f})
        Box("Door", accent, p, {x, 0.25f, -0.23f}, {0.7f, 0.38f, 0.02f});
    // The screen's lower edge at y = 0.57 overlaps the stand, which runs from the cabinet's top at
    // 0.5 to 0.58.
    Box("Screen", kBlack, p, {0, 0.95f, 0.08f}, {1.3f, 0.76f, 0.06f});
    Box("Stand", kBlack, p, {0, 0.54f, 0.08f}, {0.3f, 0.08f, 0.2f});
}

} // namespace

// The sizes are written by hand, not measured, so a builder that changes its outline needs its
// entry changed too. The chairs count: the dining table is 1.9 deep though its top is only 0.9,
// and the desk is 1.3.
Vector2 FurnitureFootprint(FurnitureKind kind) {
    switch (kind) {
    case FurnitureKind::Bed:
        return {1.7f, 2.2f};
    case FurnitureKind::Wardrobe:
        return {1.5f, 0.7f};
    case FurnitureKind::Sofa:
        return {2.0f, 0.9f};
    case FurnitureKind::Armchair:
        return {0.9f, 0.9f};
    case FurnitureKind::DiningTable:
        return {1.4f, 1.9f};
    case FurnitureKind::KitchenCounter:
        return {2.3f, 0.7f};
    case FurnitureKind::Fridge:
        return {0.8f, 0.75f};
    case FurnitureKind::Bookshelf:
        return {1.2f, 0.4f};
    case FurnitureKind::Desk:
        return {1.4f, 1.3f};
    case FurnitureKind::FloorLamp:
        return {0.5f, 0.5f};
    case FurnitureKind::Plant:
        return {0.7f, 0.7f};
    case FurnitureKind::Rug:
        return {2.0f, 1.4f};
    case FurnitureKind::TvStand:
        return {1.6f, 0.5f};
    }
    // Reached only by a value outside the cases above, which gets a plain unit square.
    return {1, 1};
}

// Parts are added without clearing `piece`, so a second call on the same transform would stack
// another set on the first. A kind with no case here adds nothing.
void BuildFurniture(FurnitureKind kind, Transform& piece, Color accent) {
    switch (kind) {
    case FurnitureKind::Bed:
        Bed(piece, accent);
        break;
    case FurnitureKind::Wardrobe:
        Wardrobe(piece, accent);
        break;
    case FurnitureKind::Sofa:
        Sofa(piece, accent);
        break;
    case FurnitureKind::Armchair:
        Armchair(piece, accent);
        break;
    case FurnitureKind::DiningTable:
        DiningTable(piece, accent);
        break;
    case FurnitureKind::KitchenCounter:
        KitchenCounter(piece, accent);
        break;
    case FurnitureKind::Fridge:
        Fridge(piece, accent);
        break;
    case FurnitureKind::Bookshelf:
        Bookshelf(piece, accent);
        break;
    case FurnitureKind::Desk:
        Desk(piece, accent);
        break;
    case FurnitureKind::FloorLamp:
        FloorLamp(piece, accent);
        break;
    case FurnitureKind::Plant:
        Plant(piece, accent);
        break;
    case FurnitureKind::Rug:
        Rug(piece, accent);
        break;
    case FurnitureKind::TvStand:
        TvStand(piece, accent);
        break;
    }
}

platform::SceneObject& BuildFurnitureBox(Transform& parent, const char* name) {
    auto& box = art::Group(parent, name, {0, 0, 0});
    Transform& b = box.transform();
    // The box hangs below its group's origin, with its top 0.04 under it, so the group is placed
    // by the top of the box and not by its base.
    const float half = kBoxSize / 2;
    Box("Cardboard", kCardboard, b, {0, -half - 0.04f, 0}, Vector3(kBoxSize));
    // The tape straddles the top face, from y = -0.045 to -0.025, and is 0.02 longer than the box,
    // so it shows 0.01 past each end.
    Box("Tape", kTape, b, {0, -0.035f, 0}, {0.14f, 0.02f, kBoxSize + 0.02f});
    return box;
}

// The footprint's y is the depth along z. The pad spans y = 0.03 to 0.05, just off the floor.
void BuildFurnitureMarker(Transform& marker, Vector2 footprint) {
    // See-through, so the floor laid earlier shows under it.
    art::SeeThroughPart(PrimitiveType::Cube, "Pad", {1.0f, 0.85f, 0.3f, 0.45f}, marker, {0, 0.04f, 0},
                        {footprint.x, 0.02f, footprint.y});
    // The small box floats at y = 1.2, well above the pad, and its size does not depend on the
    // footprint.
    art::Part(PrimitiveType::Cube, "Box", kMarkerBox, marker, {0, 1.2f, 0}, Vector3(0.34f), {0, 45, 0});
}

} // namespace renovation
