/*
 * Holds the fixed data of the houses: where each stands, its rooms, how many pieces its quests
 * have, the sale offers and the captions. HousePlans hands out the table as a view, and the level
 * code walks it in order, so the order of entries is the order of levels. That code adds the
 * optional quests by dustPiles and cleaning; an entry that does not name them keeps the struct's
 * defaults.
 */
#include "content/levels/HousePlan.h"

namespace renovation {

namespace {

// The lot behind the porch: x −14.5..−1.5 between the side fence and the side path, z 30..36.5
// in front of the back fence (the porch ends at z 30).
constexpr float kLotZ = 33.25f;
// Centred on z 33.25, this depth reaches 3.25 either way, to 30 and 36.5, so a house fills the lot
// from porch to back fence.
constexpr float kDepth = 6.5f;

// Rooms 6 wide at x -11 and -5 cover -14 to -8 and -8 to -2, which meet at the door's x and fill
// the house's width of 12.
constexpr std::array<Room, 2> kCottageRooms{{
    {"Kitchen", {-11, 0, kLotZ}, 6, kDepth},
    {"Bedroom", {-5, 0, kLotZ}, 6, kDepth},
}};
// Three rooms of 4.333 make up the width of 13, from about -14.5 to -1.5. The middle one spans
// about -10.17 to -5.83, so the door at -8 opens into it alone.
constexpr std::array<Room, 3> kFarmhouseRooms{{
    {"Kitchen", {-12.333f, 0, kLotZ}, 4.333f, kDepth},
    {"Hall", {-8, 0, kLotZ}, 4.333f, kDepth},
    {"Bedroom", {-3.667f, 0, kLotZ}, 4.333f, kDepth},
}};
constexpr std::array<Room, 2> kVillaRooms{{
    {"Lounge", {-11, 0, kLotZ}, 6, kDepth},
    {"Study", {-5, 0, kLotZ}, 6, kDepth},
}};
constexpr std::array<Room, 3> kTownhouseRooms{{
    {"Kitchen", {-12.333f, 0, kLotZ}, 4.333f, kDepth},
    {"Lounge", {-8, 0, kLotZ}, 4.333f, kDepth},
    {"Bedroom", {-3.667f, 0, kLotZ}, 4.333f, kDepth},
}};

// Designated initialisers must follow the struct's field order, so a value added to an entry goes
// in at its declared place. The second and third offers are one and a half times and twice the
// first, as in 3000, 4500, 6000.
constexpr std::array<HousePlan, 4> kPlans{{
    {.name = "Cottage",
     .levelMoney = 0,
     .centre = {-8, 0, kLotZ},
     .width = 12,
     .depth = kDepth,
     .wallHeight = 3,
     .doorX = -8,
     .doorWidth = 1.6f,
     .rooms = kCottageRooms,
     .trashPieces = 8,
     .floorPieces = 12,
     .wallPieces = 6,
     .furniturePieces = 4,
     .offers = {3000, 4500, 6000},
     .grassCaption = "Mow the garden",
     .trashCaption = "Carry out the trash",
     .floorCaption = "Lay the floor",
     .wallCaption = "Build the walls",
     .furnitureCaption = "Place the furniture",
     .auctionCaption = "Sell the house"},
    {.name = "Farmhouse",
     .levelMoney = 2500,
     .centre = {-8, 0, kLotZ},
     .width = 13,
     .depth = kDepth,
     .wallHeight = 3,
     .doorX = -8,
     .doorWidth = 1.6f,
     .rooms = kFarmhouseRooms,
     .trashPieces = 12,
     .floorPieces = 18,
     .wallPieces = 8,
     .furniturePieces = 6,
     .cleaning = CleaningKind::Mop,
     .offers = {5000, 7500, 10000},
     .grassCaption = "Mow the meadow",
     .trashCaption = "Clear the barn",
     .floorCaption = "Lay the wooden floor",
     .wallCaption = "Raise the walls",
     .furnitureCaption = "Furnish the rooms",
     .cleaningCaption = "Mop the floors",
     .auctionCaption = "Sell the farmhouse"},
    {.name = "Villa",
     .levelMoney = 5000,
     .centre = {-8, 0, kLotZ},
     .width = 12,
     .depth = kDepth,
     .wallHeight = 3.4f,
     .doorX = -8,
     .doorWidth = 1.8f,
     .rooms = kVillaRooms,
     .trashPieces = 16,
     .floorPieces = 24,
     .wallPieces = 10,
     .furniturePieces = 8,
     .dustPiles = 12,
     .cleaning = CleaningKind::Plant,
     .offers = {8000, 12000, 16000},
     .grassCaption = "Mow the orchard",
     .trashCaption = "Empty the garage",
     .floorCaption = "Tile the hall",
     .wallCaption = "Build the terrace walls",
     .furnitureCaption = "Set up the lounge",
     .vacuumCaption = "Vacuum the rooms",
     .cleaningCaption = "Plant the flower beds",
     .auctionCaption = "Sell the villa"},
    {.name = "Townhouse",
     .levelMoney = 8000,
     .centre = {-8, 0, kLotZ},
     .width = 13,
     .depth = kDepth,
     .wallHeight = 3.4f,
     .doorX = -8,
     .doorWidth = 1.8f,
     .rooms = kTownhouseRooms,
     .trashPieces = 16,
     .floorPieces = 24,
     .wallPieces = 10,
     .furniturePieces = 8,
     .offers = {10000, 15000, 20000},
     .grassCaption = "Mow the garden",
     .trashCaption = "Clear the cellar",
     .floorCaption = "Lay the parquet",
     .wallCaption = "Build the walls",
     .furnitureCaption = "Furnish the townhouse",
     .auctionCaption = "Sell the townhouse"},
}};

} // namespace

// The array has static storage, so references to its plans stay valid for the whole run.
std::span<const HousePlan> HousePlans() { return kPlans; }

} // namespace renovation
