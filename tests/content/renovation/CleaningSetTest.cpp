/*
 * Checks the cleaning and vacuum quests of each house level against that house's plan. The tests
 * go through the plans by index, build a fresh world around the placed level, look up the quest
 * they want and move on when the house has none. The vacuum tests only read the level as placed.
 * The mopping and planting tests also start the quest and let time pass, since the progress
 * manager needs a moment to read its surfaces. Furniture footprints and the rectangle helpers
 * decide which floor points count as hidden.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "_Behavioral/Dirt.h"
#include "_Behavioral/LevelQuests.h"
#include "_Behavioral/OptimizedCleaningProgressManager.h"
#include "_Behavioral/Quests/CleaningQuest.h"
#include "_Behavioral/Quests/VacuumQuest.h"
#include "content/levels/HouseLevels.h"
#include "content/levels/HousePlan.h"
#include "content/props/CleaningBrush.h"
#include "content/renovation/CleaningSet.h"
#include "content/renovation/FurnitureLayout.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PaintableSurface.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/CharacterWorld.h"

using charactertest::CharacterWorld;
using renovation::CleaningKind;
using renovation::HousePlan;

namespace {

// Each house level placed as the sequencer places it, beside the content's character.
class HouseLevelWorld : public CharacterWorld {
public:
    // The same index picks both the plan and the level item, so the two lists must stay in the
    // same order.
    explicit HouseLevelWorld(std::size_t item) : plan(renovation::HousePlans()[item]) {
        Begin();
        level = &platform::Instantiate(*HouseLevelItems()[item].levelObject.front(), {0, -0.3f, 0},
                                       platform::Math::Identity(), nullptr);
        engine.Frame();
    }
    // Returns the first quest of the asked type, or null when the level has none; callers use the
    // null to skip houses without that kind of work.
    template <typename Quest> [[nodiscard]] Quest* FindQuest() const {
        for (const auto& quest : level->GetComponent<LevelQuests>()->quests) {
            if (auto* found = dynamic_cast<Quest*>(quest.get())) return found;
        }
        return nullptr;
    }

    // Held by reference, so the plan list must outlive the world.
    const HousePlan& plan;
    platform::SceneObject* level = nullptr;
};

// Looks at direct children only, and a pile needs both the tag and the component: an object with
// just one of them is not counted, and the test then sees a total below the plan's.
int DustPiles(const platform::SceneObject& parent) {
    int piles = 0;
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        const platform::SceneObject& child = parent.transform().GetChild(i).object();
        if (child.CompareTag("Dirt") && child.GetComponent<Dirt>()) ++piles;
    }
    return piles;
}

} // namespace

// The expected goal is the furniture pieces plus the piles, because the vacuum quest goes on
// counting from where the furniture quest stopped. A goal of the piles alone would be reached too
// early.
TEST(CleaningSet, TheVacuumGoalCountsOnFromTheFurniture) {
    for (std::size_t item = 0; item < renovation::HousePlans().size(); ++item) {
        HouseLevelWorld world(item);
        const auto* quest = world.FindQuest<VacuumQuest>();
        // Checks both directions: a plan with piles must have the quest, and a plan without piles
        // must not.
        ASSERT_EQ(quest != nullptr, world.plan.dustPiles > 0) << world.plan.name;
        if (!quest) continue;
        ASSERT_TRUE(quest->dirtObject) << world.plan.name;
        EXPECT_FALSE(quest->dirtObject->activeSelf()) << "the dust waits for its quest";
        EXPECT_EQ(DustPiles(*quest->dirtObject), world.plan.dustPiles) << world.plan.name;
        EXPECT_EQ(quest->trashCount, world.plan.furniturePieces + DustPiles(*quest->dirtObject))
            << world.plan.name << ": the furniture does not reset the counter";
    }
    // Pins the name first, so that the literal goal of 20 below stays tied to the villa if the
    // plans are ever reordered.
    EXPECT_EQ(renovation::HousePlans()[2].name, "Villa");
    HouseLevelWorld villa(2);
    EXPECT_EQ(villa.FindQuest<VacuumQuest>()->trashCount, 20);
}

TEST(CleaningSet, EverySurfaceStartsDirtyAndSmallStepsReachTheEnd) {
    // A check every 0.1 s at the cleaning quest's first-run walking speed (8 − 2) sees the brush
    // sweep under 0.8 % of the level's surfaces: the progress then moves a hundredth at a time.
    for (std::size_t item = 0; item < renovation::HousePlans().size(); ++item) {
        HouseLevelWorld world(item);
        auto* quest = world.FindQuest<CleaningQuest>();
        ASSERT_EQ(quest != nullptr, world.plan.cleaning != CleaningKind::None) << world.plan.name;
        if (!quest) continue;
        EXPECT_EQ(quest->isGrassQuest, world.plan.cleaning == CleaningKind::Plant) << world.plan.name;
        quest->StartQuest();
        // Gives the manager time to find and read its surfaces; the totals and counters below mean
        // nothing before that.
        world.Run(1.2);
        auto* manager = platform::FindObjectOfType<OptimizedCleaningProgressManager>();
        ASSERT_NE(manager, nullptr) << world.plan.name;
        float area = 0;
        for (const auto& surface : manager->cleaningSurfaces) {
            ASSERT_TRUE(surface.changeCounter) << world.plan.name;
            // Every examined texel must still differ from the clean colour, so no surface starts
            // partly done.
            EXPECT_EQ(surface.changeCounter->differentCount(), surface.changeCounter->examinedCount())
                << surface.changeCounter->object().Path();
            const platform::Vector3 size = surface.changeCounter->transform().lossyScale();
            // The surfaces lie flat, so x times z of the world scale is taken as the floor area;
            // the sum over the level is what one brush step is compared with.
            area += size.x * size.z;
        }
        EXPECT_FLOAT_EQ(manager->totalCurrentValue, manager->totalInitialValue) << world.plan.name;
        const platform::SceneObject& tool =
            quest->isGrassQuest ? *world.character->plant : *world.character->mop;
        const CleaningBrush* brush = tool.GetComponentInChildren<CleaningBrush>(true);
        ASSERT_NE(brush, nullptr) << world.plan.name;
        // The strip swept between two checks is the brush size times 0.6 units, that is 6 units a
        // second for 0.1 s. A brush of size 1 on 100 square units would give 0.006 and pass; on 70
        // it would give about 0.0086 and fail.
        EXPECT_LT(brush->brush.size * (8 - CleaningQuest::kSlowdown) * 0.1f / area, 0.008f)
            << world.plan.name;
        quest->EndQuest();
        EXPECT_FALSE(manager->object().activeInHierarchy()) << "the checks stop with the quest";
    }
}

namespace {

/// `rect` grown by `margin` on every side contains the floor point (x, z).
bool Covers(const renovation::FloorRect& rect, float x, float z, float margin = 0) {
    // The comparisons are strict, so a point exactly on the edge is outside. With x from 1 to 2
    // and a margin of 0.4, x = 2.3 is covered and 2.5 is not.
    return x > rect.x0 - margin && x < rect.x1 + margin && z > rect.z0 - margin && z < rect.z1 + margin;
}

/// The floor under the cube part `part` of the first object named `group` under `root`, as it
/// stands once grown: the wall quest grows its table and loader from nothing.
std::optional<renovation::FloorRect> Under(const platform::Transform& root, std::string_view group,
                                           const char* part) {
    // Searches depth first, so a match nested in an earlier child wins over a later sibling.
    for (int i = 0; i < root.childCount(); ++i) {
        const platform::Transform& child = root.GetChild(i);
        if (child.object().name() == group) {
            const platform::Transform* cube = child.Find(part);
            if (!cube) return std::nullopt;
            // Takes the part's local scale, because the world scale would include the group's own,
            // which is nothing before it grows. The rectangle is centred on the group and ignores
            // rotation: a group at x 4 with a part 2 wide covers x 3 to 5.
            const platform::Vector3 at = child.position(), size = cube->localScale();
            return renovation::FloorRect{at.x - size.x * 0.5f, at.z - size.z * 0.5f, at.x + size.x * 0.5f,
                                         at.z + size.z * 0.5f};
        }
        if (auto found = Under(child, group, part)) return found;
    }
    return std::nullopt;
}

} // namespace

TEST(CleaningSet, NoMudOrSoilLiesUnderTheFurnitureAndWipingWhatShowsEndsTheQuest) {
    // The furniture quest comes first, so its pieces stand in the rooms while the player mops: a
    // dirty texel under one would never be seen, and the bar forgives only about 4 %.
    int levels = 0;
    for (std::size_t item = 0; item < renovation::HousePlans().size(); ++item) {
        HouseLevelWorld world(item);
        auto* quest = world.FindQuest<CleaningQuest>();
        if (!quest) continue;
        ++levels;
        std::vector<renovation::FloorRect> footprints = renovation::FurnitureFootprints(world.plan);
        // With no footprints nothing could be hidden, and the check below would pass without
        // testing anything.
        ASSERT_FALSE(footprints.empty()) << world.plan.name;
        // The wall quest's table and loader stay in the rooms too.
        for (const auto& [group, part] :
             {std::pair{"PaintTable", "Top"}, std::pair{"WallLoader", "Pallet"}}) {
            const auto under = Under(world.level->transform(), group, part);
            ASSERT_TRUE(under) << world.plan.name << ": " << group;
            footprints.push_back(*under);
        }
        quest->StartQuest();
        world.Run(1.2);
        auto* manager = platform::FindObjectOfType<OptimizedCleaningProgressManager>();
        ASSERT_NE(manager, nullptr) << world.plan.name;
        // The colour has to match the quest's own tool, since the counters compare texels with
        // what that tool paints.
        const platform::Color clean =
            quest->isGrassQuest ? renovation::PlantBrushColor() : renovation::MopBrushColor();
        int underFurniture = 0;
        for (const auto& surface : manager->cleaningSurfaces) {
            auto* canvas = surface.changeCounter->canvas.get();
            ASSERT_NE(canvas, nullptr);
            platform::Texture& texture = *canvas->texture();
            const platform::Vector3 c = surface.changeCounter->transform().position();
            const platform::Vector3 size = surface.changeCounter->transform().lossyScale();
            for (int y = 0; y < texture.height(); ++y) {
                for (int x = 0; x < texture.width(); ++x) {
                    // Maps the texel's centre to the world, hence the half. On a surface 4 wide,
                    // centred on 0 with 8 texels across, texel 0 lies at -1.75 and texel 7 at
                    // 1.75.
                    const float wx = c.x - size.x * 0.5f + (x + 0.5f) * size.x / texture.width();
                    const float wz = c.z - size.z * 0.5f + (y + 0.5f) * size.z / texture.height();
                    const bool hidden = std::any_of(footprints.begin(), footprints.end(),
                                                    [&](const auto& rect) { return Covers(rect, wx, wz); });
                    if (hidden) {
                        ++underFurniture;
                        // Hidden texels are left dirty on purpose, so they also hold back the
                        // total checked after the loop.
                        continue;
                    }
                    // The player wipes every texel that shows.
                    texture.SetPixel(x, y, clean);
                }
            }
        }
        EXPECT_EQ(underFurniture, 0) << world.plan.name << ": dirty texels hidden under the furniture";
        // Long enough for the manager to check the repainted textures again.
        world.Run(0.3);
        EXPECT_FLOAT_EQ(manager->Progress(), 1.0f) << world.plan.name;
        // Stricter than the progress above: the bar forgives a small remainder, while a total of
        // zero means that no dirty texel is left.
        EXPECT_FLOAT_EQ(manager->totalCurrentValue, 0) << world.plan.name;
    }
    // Guards against the loop skipping every house and the test passing with nothing checked.
    EXPECT_EQ(levels, 2) << "the farmhouse mops, the villa plants";
}

TEST(CleaningSet, EveryDustPileLiesInARoomClearOfTheFurniture) {
    // A pile under a piece is sucked in only by chance: the player does not see it.
    constexpr float kPileReach = 0.4f;
    for (std::size_t item = 0; item < renovation::HousePlans().size(); ++item) {
        HouseLevelWorld world(item);
        const auto* quest = world.FindQuest<VacuumQuest>();
        if (!quest) continue;
        const std::vector<renovation::FloorRect> footprints = renovation::FurnitureFootprints(world.plan);
        const platform::Transform& piles = quest->dirtObject->transform();
        // The plan's pile count is checked by the vacuum goal test; here only the places matter.
        for (int i = 0; i < piles.childCount(); ++i) {
            const platform::Vector3 at = piles.GetChild(i).position();
            for (const auto& rect : footprints)
                EXPECT_FALSE(Covers(rect, at.x, at.z, kPileReach))
                    << world.plan.name << ": " << piles.GetChild(i).object().Path() << " at " << at.x << ", "
                    << at.z;
            // Clear of the walls by more than the character's width, so it can walk up to it.
            const bool inRoom =
                std::any_of(world.plan.rooms.begin(), world.plan.rooms.end(), [&](const auto& room) {
                    // Measured from the room's centre: in a room 5 wide, a pile may lie less than
                    // 1.6 from the middle line.
                    return std::abs(at.x - room.centre.x) < room.width * 0.5f - 0.9f &&
                           std::abs(at.z - room.centre.z) < room.depth * 0.5f - 0.9f;
                });
            EXPECT_TRUE(inRoom) << piles.GetChild(i).object().Path();
        }
    }
}
