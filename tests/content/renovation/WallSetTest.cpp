// The wall set of every house level: as many slots as pieces as the quest's goal, the paint view
// with the chapter's four paints, and the wall quest played in the cottage with the character
// from its content: the pad opens the view, the accepted mix paints every wall, the loader hands
// out the pieces, and each slot grows its wall and counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/ColorMix.h"
#include "_Behavioral/FinalColorCalculator.h"
#include "_Behavioral/FloorChooser.h"
#include "_Behavioral/FloorLoader.h"
#include "_Behavioral/MaterialHolder.h"
#include "_Behavioral/Quests/WallQuest.h"
#include "_Behavioral/WallSort.h"
#include "content/levels/HouseLevels.h"
#include "content/levels/HousePlan.h"
#include "content/renovation/PaintView.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Button.h"
#include "tests/support/CharacterWorld.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

const Vector3 kLevelSpot{0, -0.3f, 0};

template <typename T> std::vector<T*> Below(SceneObject& root) {
    std::vector<T*> found;
    if (auto* own = root.GetComponent<T>()) found.push_back(own);
    for (platform::Transform* child : root.transform().children()) {
        auto more = Below<T>(child->object());
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

WallQuest* WallQuestOf(SceneObject& level) {
    auto quests = Below<WallQuest>(level);
    return quests.size() == 1 ? quests.front() : nullptr;
}

} // namespace

TEST(WallSetContent, EveryLevelHoldsAsManySlotsAndPiecesAsItsGoal) {
    charactertest::CharacterWorld world;
    const auto items = HouseLevelItems();
    const auto plans = renovation::HousePlans();
    ASSERT_EQ(items.size(), plans.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string level = std::string(plans[i].name);
        SceneObject& root = platform::Instantiate(*items[i].levelObject.front(), kLevelSpot, {1, 0, 0, 0});
        WallQuest* quest = WallQuestOf(root);
        ASSERT_NE(quest, nullptr) << level << ": one wall quest";
        const int slots = static_cast<int>(Below<WallSort>(root).size());
        EXPECT_EQ(quest->wallNumber, plans[i].wallPieces) << level;
        EXPECT_EQ(static_cast<float>(quest->wallNumber), items[i].wallNumber) << level;
        EXPECT_EQ(slots, quest->wallNumber) << level << ": wall slots";
        ASSERT_TRUE(quest->wallParent) << level;
        EXPECT_EQ(quest->wallParent->transform().childCount(), quest->wallNumber) << level << ": wall pieces";
        EXPECT_NE(quest->wallParent->GetComponent<FloorLoader>(), nullptr) << level;
        // Everything the player walks to stands on the garden's ground.
        for (const SceneObject* part :
             {quest->paintTable.get(), quest->wallLoader.get(), quest->onboardingPoint.get()})
            EXPECT_NEAR(part->transform().position().y, 0, 1e-4f) << part->Path();
        for (WallSort* slot : Below<WallSort>(root)) {
            EXPECT_NEAR(slot->transform().position().y, 0, 1e-4f) << slot->object().Path();
            EXPECT_TRUE(slot->object().CompareTag("Wall")) << slot->object().Path();
            EXPECT_GE(slot->transform().childCount(), 2) << slot->object().Path() << ": wall and marker";
        }

        // The view the pad opens paints exactly these slots, with the four paints in order.
        ASSERT_TRUE(quest->onboardingPoint) << level;
        auto pads = Below<FloorChooser>(*quest->onboardingPoint);
        ASSERT_EQ(pads.size(), 1u) << level;
        ASSERT_TRUE(pads.front()->paintCanvas) << level;
        SceneObject& panel = *pads.front()->paintCanvas;
        auto* mix = panel.GetComponent<ColorMix>();
        auto* calculator = panel.GetComponent<FinalColorCalculator>();
        ASSERT_NE(mix, nullptr) << level;
        ASSERT_NE(calculator, nullptr) << level;
        EXPECT_EQ(calculator->wallQuest.get(), quest) << level;
        const platform::Color paints[] = {mix->firstColor, mix->secondColor, mix->thirdColor,
                                          mix->fourthColor};
        for (std::size_t p = 0; p < 4; ++p)
            EXPECT_EQ(paints[p], renovation::kPaints[p].color) << level << " paint " << p + 1;
        ASSERT_EQ(calculator->materialHolder.size(), 1u) << level;
        EXPECT_EQ(static_cast<int>(calculator->materialHolder.front()->objects.size()), slots) << level;
    }
    EXPECT_EQ(renovation::kPaints[0].color, (platform::Color{0.45f, 0.70f, 0.95f, 1})) << "sky";
    EXPECT_EQ(renovation::kPaints[1].color, (platform::Color{1, 0.85f, 0.30f, 1})) << "sunflower";
    EXPECT_EQ(renovation::kPaints[2].color, (platform::Color{0.95f, 0.45f, 0.40f, 1})) << "coral";
    EXPECT_EQ(renovation::kPaints[3].color, (platform::Color{0.50f, 0.85f, 0.65f, 1})) << "mint";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

class CottageWallQuest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Begin();
        world.stats->carryingCapacity = 10;
        level =
            &platform::Instantiate(*HouseLevelItems().front().levelObject.front(), kLevelSpot, {1, 0, 0, 0});
        quest = WallQuestOf(*level);
        ASSERT_NE(quest, nullptr);
        pad = Below<FloorChooser>(*quest->onboardingPoint).front();
        panel = &*pad->paintCanvas;
        world.Run(0.1);
    }

    // Puts the character on `point` (its feet; the mower box reaches a little ahead).
    void StandAt(const platform::Transform& point, float seconds) {
        Vector3 at = point.position();
        at.y = 0;
        world.characterObject->transform().SetPosition(at);
        world.Run(seconds);
    }

    [[nodiscard]] platform::Button& Button(const std::string& path) const {
        return *panel->transform().Find(path)->object().GetComponent<platform::Button>();
    }

    charactertest::CharacterWorld world;
    SceneObject* level = nullptr;
    WallQuest* quest = nullptr;
    FloorChooser* pad = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(CottageWallQuest, ThePaintedWallsGrowOneAPieceUntilTheGoal) {
    EXPECT_FALSE(quest->paintTable->activeSelf());
    EXPECT_FALSE(quest->wallLoader->activeSelf());
    quest->StartQuest();
    world.Run(1.1);
    EXPECT_EQ(quest->paintTable->transform().localScale(), Vector3(1));
    EXPECT_EQ(world.character->levelEndPercentageChecker, 6);
    EXPECT_EQ(platform::Preferences::GetInt("Wall", 0), 1);
    EXPECT_FALSE(quest->wallLoader->activeSelf()) << "no pieces before the paint";
    const auto slots = Below<WallSort>(*level);
    for (WallSort* slot : slots)
        EXPECT_TRUE(slot->object().activeInHierarchy());

    StandAt(pad->transform(), 0.8);
    EXPECT_FALSE(world.character->inputOpen);
    EXPECT_FALSE(world.modelHolder->activeSelf()) << "the model is out of the close-up";
    EXPECT_NEAR(panel->transform().localScale().x, 0.7f, 1e-4f);
    EXPECT_FALSE(pad->transform().parent()->object().activeSelf()) << "the pad is used once";

    ASSERT_TRUE(Button("Paint_3").Click());
    world.Run(1.5);
    ASSERT_TRUE(Button("Paint_1").Click());
    world.Run(1.5);
    ASSERT_TRUE(Button("AcceptButton").Click());
    const platform::Color coralThenSky{0.95f * 0.6f + 0.45f * 0.4f, 0.45f * 0.6f + 0.70f * 0.4f,
                                       0.40f * 0.6f + 0.95f * 0.4f, 1};
    auto* holder = panel->GetComponent<FinalColorCalculator>()->materialHolder.front().get();
    for (const auto& wall : holder->objects) {
        EXPECT_EQ(wall->sharedMaterial(), holder->wallMat);
    }
    EXPECT_NEAR(holder->wallMat->color().r, coralThenSky.r, 1e-4f);
    EXPECT_NEAR(holder->wallMat->color().b, coralThenSky.b, 1e-4f);
    EXPECT_TRUE(world.character->inputOpen);
    EXPECT_TRUE(world.modelHolder->activeSelf());
    world.Run(1.1);
    EXPECT_EQ(quest->wallLoader->transform().localScale(), Vector3(1));

    StandAt(quest->wallParent->transform(), 1.5);
    EXPECT_EQ(world.character->junkCapacity, 6);
    EXPECT_EQ(quest->wallParent->transform().childCount(), 0);

    for (WallSort* slot : slots)
        StandAt(slot->transform(), 0.3);
    world.Run(0.6);
    EXPECT_EQ(world.stats->levelPassCounter, 6);
    EXPECT_EQ(world.character->junkCapacity, 0);
    EXPECT_FALSE(world.character->isHolding);
    for (WallSort* slot : slots)
        EXPECT_FLOAT_EQ(slot->transform().GetChild(0).localScale().y, 1) << slot->object().Path();
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}
