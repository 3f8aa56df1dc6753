/*
 * Maps a plan's name to the colours and roof shape its house is built with. The palette constants
 * feed one table, and LookOf searches it by name. The house shell builder takes its wall, glass
 * and see-through materials, its roof and its chimney from the entry found.
 */
#include "content/renovation/HouseLook.h"

#include <array>
#include <string_view>
#include <utility>

namespace renovation {
namespace {

constexpr platform::Color kWhite{0.97f, 0.96f, 0.93f, 1};
constexpr platform::Color kWood{0.55f, 0.35f, 0.20f, 1};
constexpr platform::Color kConcrete{0.62f, 0.60f, 0.57f, 1};
constexpr platform::Color kGlass{0.55f, 0.78f, 0.92f, 0.55f};

// Keeps the wall's own hue and lowers only the alpha, so a wall that turns see-through does not
// change colour.
constexpr platform::Color SeeThrough(platform::Color wall) { return {wall.r, wall.g, wall.b, 0.22f}; }

constexpr platform::Color kCream{0.96f, 0.87f, 0.70f, 1};
constexpr platform::Color kBarn{0.78f, 0.28f, 0.22f, 1};
constexpr platform::Color kBrick{0.72f, 0.45f, 0.35f, 1};

// The cottage has to stay first, since LookOf falls back on entry 0. Each seeThrough is derived
// from the same constant as its wall, so change both together.
const std::array<std::pair<std::string_view, HouseLook>, 4> kLooks{{
    {"Cottage",
     {.wall = kCream,
      .trim = kWhite,
      .roofColor = {0.78f, 0.33f, 0.26f, 1},
      .door = kWood,
      .bareFloor = kConcrete,
      .glass = kGlass,
      .seeThrough = SeeThrough(kCream),
      .roof = RoofKind::Hip,
      .roofHeight = 2.6f,
      .chimney = true}},
    {"Farmhouse",
     {.wall = kBarn,
      .trim = kWhite,
      .roofColor = {0.33f, 0.30f, 0.28f, 1},
      .door = kWhite,
      .bareFloor = kConcrete,
      .glass = kGlass,
      .seeThrough = SeeThrough(kBarn),
      .roof = RoofKind::Gable,
      .roofHeight = 2.4f,
      .chimney = false}},
    {"Villa",
     {.wall = kWhite,
      .trim = {0.35f, 0.55f, 0.75f, 1},
      .roofColor = {0.86f, 0.50f, 0.30f, 1},
      .door = {0.35f, 0.55f, 0.75f, 1},
      .bareFloor = kConcrete,
      .glass = kGlass,
      .seeThrough = SeeThrough(kWhite),
      .roof = RoofKind::Hip,
      .roofHeight = 1.5f,
      .chimney = false}},
    {"Townhouse",
     {.wall = kBrick,
      .trim = kCream,
      .roofColor = {0.30f, 0.33f, 0.40f, 1},
      .door = {0.20f, 0.30f, 0.25f, 1},
      .bareFloor = kConcrete,
      .glass = kGlass,
      .seeThrough = SeeThrough(kBrick),
      .roof = RoofKind::Gable,
      .roofHeight = 3.0f,
      .chimney = true}},
}};

} // namespace

// Returns a reference into the static table, not a copy, so callers may hold on to it.
const HouseLook& LookOf(const HousePlan& plan) {
    for (const auto& [name, look] : kLooks) {
        if (name == plan.name) return look;
    }
    return kLooks[0].second;
}

} // namespace renovation
