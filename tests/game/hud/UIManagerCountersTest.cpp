/*
 * Checks the in-game HUD's counters, bars, banners and canvases against a running engine. A test
 * starts a scene through the HudTest fixture, changes the wallet or calls the HUD, lets game time
 * pass where the change is animated, and reads the widgets back. Successive RunFor calls add up,
 * so changing one wait shifts the moment of the checks after it. Preferences, the log and the save
 * are read where a HUD action leaves its mark there.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "QuestManager.h"
#include "_Managers/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/store/AutoSave.h"

using hudtest::HudTest;
using platform::Preferences;

namespace {

// Replaces the quest's ending with a count, so a test can tell one advance from two without
// running what the base class does at that point.
struct CountingQuest : QuestManager {
    void EndQuest() override { ++ended; }
    int ended = 0;
};

class UIManagerCountersTest : public HudTest {
protected:
    // A level manager whose running quest is the first of two.
    void StartWithQuests() {
        StartHud(SceneTypes::Game, [](platform::Scene& scene) {
            auto& levels = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
            // Insertion order matters: Q0 is the running quest and Q1 the one an advance leads to.
            // A quest's text is its own name, so the HUD's quest text tells which one is current.
            for (const char* name : {"Q0", "Q1"}) {
                auto& quest = scene.CreateObject(name).AddComponent<CountingQuest>();
                quest.questText = name;
                levels.quests.emplace_back(&quest);
            }
        });
    }
    [[nodiscard]] CountingQuest& Quest(const char* name) const {
        return *engine.scene()->FindPath(name)->GetComponent<CountingQuest>();
    }
    [[nodiscard]] float BarFill() const { return hud().levelProgressBar->fillAmount(); }
    [[nodiscard]] std::string Percent() const { return hud().levelPercentageText->text(); }
};

} // namespace

TEST_F(UIManagerCountersTest, TheMoneyCounterCountsUpToTheWalletInThousands) {
    StartHud();
    // Thousands are rounded to one decimal and a zero decimal is dropped: 999 gives 0.999, then
    // 1.0, shown as 1K; 1050 gives 1.05, shown as 1.1K; 12345 gives 12.345, shown as 12.3K.
    for (auto [money, shown] :
         {std::pair{999, "1K"}, {1000, "1K"}, {1050, "1.1K"}, {12345, "12.3K"}, {0, "0K"}}) {
        SetWallet(money);
        EXPECT_EQ(hud().moneyText->text(), std::to_string(money)) << "the plain total comes first";
        engine.RunFor(1.6);
        EXPECT_EQ(hud().moneyText->text(), shown) << money;
    }
}

TEST_F(UIManagerCountersTest, TheCountRunsFromTheOldWalletAndTheBadgePulses) {
    StartHud();
    SetWallet(1000);
    engine.RunFor(1.6);
    stats().IncreaseMoney(11345);
    platform::Transform& badge = *hud().moneyText->transform().parent();
    engine.RunFor(0.1);
    EXPECT_NEAR(badge.localScale().x, 1.2f, 0.02f);
    // strtof stops at the K, so a label such as 5.3K reads as 5.3. The two bounds show the count
    // is under way, neither still at 1K nor already at 12.3K.
    const float shown = std::strtof(hud().moneyText->text().c_str(), nullptr);
    EXPECT_GT(shown, 1.0f) << hud().moneyText->text();
    EXPECT_LT(shown, 12.3f) << hud().moneyText->text();
    engine.RunFor(0.2);
    EXPECT_FLOAT_EQ(badge.localScale().x, 1.0f);
    // A second payment while counting: the last total wins.
    stats().IncreaseMoney(5);
    engine.RunFor(1.6);
    // 12345 + 5 is 12350, which rounds to 12.4K, while the payment before it would end at 12.3K,
    // so the label shows which total won.
    EXPECT_EQ(hud().moneyText->text(), "12.4K");
}

TEST_F(UIManagerCountersTest, TheDiamondCounterShowsThePouch) {
    StartHud();
    SetWallet(0, 7);
    EXPECT_EQ(hud().diamondText->text(), "7");
}

TEST_F(UIManagerCountersTest, TheProgressBarShowsWholePercentsAndIgnoresValuesAboveFull) {
    StartWithQuests();
    hud().RefleshProgressBar(0.57f);
    EXPECT_FLOAT_EQ(BarFill(), 0.57f);
    EXPECT_EQ(Percent(), "%57");
    hud().RefleshProgressBar(1.2f);
    EXPECT_FLOAT_EQ(BarFill(), 1.0f);
    EXPECT_EQ(Percent(), "%57") << "above 100 % the text keeps its last value";
    // 1.2 s is longer than the 1.1 s after which the next test finds its quest ended, so an
    // advance would show by now.
    engine.RunFor(1.2);
    EXPECT_EQ(Quest("Q0").ended, 0) << "and the quest goes on";
}

TEST_F(UIManagerCountersTest, ExactlyFullAdvancesTheQuestOnceAndBlocksTheBarForASecondAndAHalf) {
    StartWithQuests();
    // A report of exactly 1, unlike the 1.2 above, finishes the quest and empties the bar before
    // any frame runs. Time from here: 0.5 s at the ignored report, 1.1 s when the advance is
    // checked, 1.6 s when the block is over and the bar takes values again.
    hud().RefleshProgressBar(1.0f);
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);
    EXPECT_EQ(Percent(), "%0");
    hud().RefleshProgressBar(1.0f);
    engine.RunFor(0.5);
    hud().RefleshProgressBar(0.5f);
    EXPECT_FLOAT_EQ(BarFill(), 0.0f) << "ignored while blocked";
    engine.RunFor(0.6);
    EXPECT_EQ(Quest("Q0").ended, 1) << "one advance, however often full was reported";
    EXPECT_EQ(hud().questText->text(), "Q1");
    engine.RunFor(0.5);
    hud().RefleshProgressBar(0.25f);
    EXPECT_FLOAT_EQ(BarFill(), 0.25f);
    EXPECT_EQ(Percent(), "%25");
}

TEST_F(UIManagerCountersTest, TheLevelLabelShowsTheEventLevel) {
    StartHud();
    hud().RefleshProgressBarLevel();
    EXPECT_EQ(TextAt(*hud().levelProgressBar, "#1"), "LEVEL 1") << "default 1";
    Preferences::SetInt("EventLevel", 12);
    hud().RefleshProgressBarLevel();
    EXPECT_EQ(TextAt(*hud().levelProgressBar, "#1"), "LEVEL 12");
}

TEST_F(UIManagerCountersTest, TheCarriedMoneyBarShowsFullFromNinetyEightPercent) {
    StartHud();
    platform::Image& fill =
        *hud().moneyCollectFillBar->transform().GetChild(0).object().GetComponent<platform::Image>();
    platform::SceneObject& full = *hud().fullText;
    // MoneyFillBarUI takes a change, not a total. Nine tenths make 0.9, below the 0.98 limit, and
    // the tenth reaches about 1; a limit under 1 leaves room for the rounding error of adding 0.1f
    // ten times.
    for (int bale = 1; bale <= 10; ++bale) {
        hud().MoneyFillBarUI(1.0f / 10);
        EXPECT_EQ(full.activeSelf(), bale == 10) << bale << " of 10";
    }
    hud().MoneyFillBarUI(1.0f / 10);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f) << "kept within 0..1";
    // The clamp holds for the running amount too: 1.0 - 0.1 gives 0.9 and hides the label, whereas
    // an unclamped 1.1 would fall to 1.0 and keep it.
    hud().MoneyFillBarUI(-1.0f / 10);
    EXPECT_FALSE(full.activeSelf()) << "a delivery brings it below 0.98";
}

TEST_F(UIManagerCountersTest, TheQuestBannerIsPresentedAndPutBack) {
    StartHud();
    platform::Transform& banner = hud().questUI->transform().GetChild(1);
    const platform::Vector3 rest = hud().questTransform->transform().position();
    const platform::Vector3 open = hud().questOpenTransform->transform().position();
    hud().OpenQuestUI("Mow the garden");
    EXPECT_EQ(hud().questText->text(), "Mow the garden");
    EXPECT_EQ(hud().miniQuestText->text(), "Mow the garden");
    engine.RunFor(1.15);
    EXPECT_NEAR(banner.localScale().x, 1.7f, 1e-3f);
    EXPECT_NEAR(banner.position().y, open.y, 0.5f);
    engine.RunFor(3.7);
    EXPECT_NEAR(banner.localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(banner.position().y, rest.y, 0.5f);
}

TEST_F(UIManagerCountersTest, TheWinPanelShowsTheEarningsAndRevealsItsParts) {
    StartHud();
    hud().OpenWinUI(12345);
    platform::Transform& win = hud().winGameParent->transform();
    EXPECT_TRUE(win.object().activeSelf());
    EXPECT_EQ(hud().levelEarningMoney->text(), "$12.3K");
    // Five seconds outlast the whole reveal, so the alpha and scales below are end values.
    engine.RunFor(5);
    EXPECT_NEAR(win.GetChild(0).object().GetComponent<platform::Image>()->alpha(), 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(win.GetChild(3).localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(win.GetChild(4).localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(hud().nexLevelButton->transform().localScale().x, 1.0f);
}

TEST_F(UIManagerCountersTest, TheNextLevelButtonCountsTheLevelsOnAndEndsTheStage) {
    StartHud();
    int sceneEnds = 0;
    EventManager::OnSceneEnd.Add(nullptr, [&] { ++sceneEnds; });
    hud().winGameParent->SetActive(true);
    ASSERT_TRUE(hud().nexLevelButton->Click());
    EXPECT_TRUE(platform::Log::Contains("sdk: level completed regular 1", platform::LogLevel::Debug));
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 1);
    EXPECT_EQ(Preferences::GetInt("GameLevel"), 1);
    EXPECT_EQ(Preferences::GetInt("FirstLevel"), 1);
    EXPECT_EQ(sceneEnds, 1);
}

struct CanvasCase {
    SceneTypes type;
    bool logo, loading, inGame;
};

class UIManagerCanvasTest : public HudTest, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(UIManagerCanvasTest, TheCanvasesFollowTheSceneKind) {
    const CanvasCase c = GetParam();
    StartHud(c.type);
    EXPECT_EQ(hud().logoCanvas->activeSelf(), c.logo);
    EXPECT_EQ(hud().loadingCanvas->activeSelf(), c.loading);
    EXPECT_EQ(hud().inGameCanvas->activeSelf(), c.inGame) << "None leaves them as built";
}

// The None row matches the Game row because the fixture's canvases are built with the in-game one
// on and the other two off; change that starting state and this row changes with it.
INSTANTIATE_TEST_SUITE_P(SceneKinds, UIManagerCanvasTest,
                         ::testing::Values(CanvasCase{SceneTypes::Logo, true, false, false},
                                           CanvasCase{SceneTypes::Loading, false, true, false},
                                           CanvasCase{SceneTypes::Game, false, false, true},
                                           CanvasCase{SceneTypes::None, false, false, true}));

TEST_F(UIManagerCountersTest, OpeningTheCoverStartsTheGameBehindItOnce) {
    StartHud();
    // The handler is added after two seconds, so a start raised while the scene comes up is not
    // counted.
    engine.RunFor(2);
    int gameStarts = 0;
    EventManager::OnGameStart.Add(nullptr, [&] { ++gameStarts; });
    hud().OpenRenovationBackGround();
    EXPECT_FLOAT_EQ(hud().renovationBG->alpha(), 0.0f) << "the fade starts from clear";
    engine.RunFor(0.55);
    EXPECT_EQ(gameStarts, 1);
    EXPECT_FLOAT_EQ(hud().renovationLogo->alpha(), 1.0f);
    EXPECT_FALSE(hud().inGameProgressPrent->activeSelf()) << "the upgrade panel is put away";
    engine.RunFor(1.6);
    EXPECT_FLOAT_EQ(hud().renovationLogo->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(hud().renovationBG->alpha(), 0.0f);
    EXPECT_EQ(gameStarts, 1);
}

TEST_F(UIManagerCountersTest, EveryGameStartShowsThePreGameGroupForThreeAndAHalfSeconds) {
    StartHud();
    EventManager::GameStartEvent();
    // Hidden at 1.4 s and shown at 1.6 s puts the appearance at about 1.5 s; 3.5 s more ends just
    // before the last check at 5.1 s.
    engine.RunFor(1.4);
    EXPECT_FALSE(hud().preGameParent->activeSelf());
    engine.RunFor(0.2);
    EXPECT_TRUE(hud().preGameParent->activeSelf());
    engine.RunFor(3.5);
    EXPECT_FALSE(hud().preGameParent->activeSelf());
}

TEST_F(UIManagerCountersTest, TheUpgradeBarsAreSavedWhenTheCoverOpensAndComeBackOnTheNextLoad) {
    StartHud();
    stats().UpgradeCharacterSpeed();
    // The record is keyed by the image's path in the scene, so renaming or moving that object
    // would leave its saved fill behind.
    const std::string key = stats().speedFillImage->object().Path();
    hud().OpenRenovationBackGround();
    const auto record = platform::AutoSave::Get(key);
    ASSERT_TRUE(record) << key;
    EXPECT_FLOAT_EQ((*record)["fillAmount"].get<float>(), 0.15f);

    stats().UpgradeCarryingCapacity();
    EventManager::SceneEndEvent(); // the stage ends and the game scene loads again
    // The reload replaces the scene's objects, so the images are reached again through stats() and
    // not through references taken earlier.
    engine.RunFor(0.1);
    ASSERT_TRUE(PlayerStats::instance);
    EXPECT_FLOAT_EQ(stats().speedFillImage->fillAmount(), 0.15f);
    EXPECT_FLOAT_EQ(stats().capacityFillImage->fillAmount(), 0.15f)
        << "raised after the last save, kept as the scene went";
    // Mow power was not raised; its 0 shows that one bar's saved fill does not end up in another.
    EXPECT_FLOAT_EQ(stats().mowFillImage->fillAmount(), 0.0f);
}
