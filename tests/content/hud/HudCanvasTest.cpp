/*
 * Builds the HUD by itself in a game scene, runs it in an engine and checks what a player would
 * see and tap. Start registers a scene whose builder makes the tree and then lets the test change
 * it, starts the engine and runs one frame; from then on the elements are reached through
 * UIManager::instance. The tests click buttons, advance time with Frame or RunFor, and compare
 * active states, positions, texts, raycast hits and the draw list. Failed lookups show up as error
 * lines in the log. The log and the event handlers are static state, so SetUp resets both before a
 * test starts its scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "_Managers/SceneSystem.h"
#include "_Managers/UIManager.h"
#include "_Statics/EventManager.h"
#include "content/hud/HudCanvas.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/store/Preferences.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRect.h"

namespace {

using platform::Log;
using platform::LogLevel;
using Adjust = std::function<void(platform::Scene&)>;

class HudCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        EventManager::ClearAll();
    }
    // Handlers can capture locals of a test body by reference, as the game-start counter below
    // does, so they are dropped before another test can raise the event.
    void TearDown() override { EventManager::ClearAll(); }

    // The HUD alone in a game scene; `adjust` changes its tree before it binds.
    void Start(const Adjust& adjust = {}) {
        // `adjust` is captured by value, so the builder holds no reference to the caller's
        // temporary if the scene is built again.
        engine.scenes().Add("Hud", [adjust](platform::Scene& scene) {
            scene.CreateObject("SceneSystem").AddComponent<SceneSystem>().sceneType = SceneTypes::Game;
            BuildHud(scene);
            // Runs after BuildHud, so the paths it looks up exist, and before the binding, so the
            // binding meets the changed tree.
            if (adjust) adjust(scene);
        });
        engine.Start(0);
        // The binding is done once this frame is over; tests read the bound fields straight after
        // Start.
        engine.Frame();
    }
    // Dereferences the instance unchecked, so it may be called only after Start.
    [[nodiscard]] static UIManager& hud() { return *UIManager::instance; }
    // Counts error lines, not occurrences: a line that holds the fragment twice adds one. Together
    // with an error count of 1 it shows that the single error is the one about this fragment.
    [[nodiscard]] static int LinesContaining(const std::string& fragment) {
        int count = 0;
        for (const auto& line : Log::Lines())
            count += line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
    // A null `to` takes the object out of its parent: it still exists, but a lookup down from the
    // canvas no longer meets it. The path must exist, as the result is used unchecked.
    static void Move(platform::Scene& scene, const char* path, platform::Transform* to) {
        scene.FindPath(path)->transform().SetParent(to, false);
    }

    platform::Engine engine;
    // Must stay declared after `engine`, since members are initialised in declaration order and
    // this one is made by the engine.
    platform::InputSystem& input = engine.AddModule(std::make_unique<platform::InputSystem>());
};

// The panel holder, whose children the binding finds by index, so their order matters.
constexpr const char* kPanels = "GameCanvas/InGameCanvas/Restricted/InGame";

} // namespace

TEST_F(HudCanvasTest, TheBindingFindsEveryElementOfTheTree) {
    Start();
    // No error means no lookup was reported as failed; the loops below then show that no listed
    // field was left empty without a report.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    UIManager& h = hud();
    using O = platform::Ref<platform::SceneObject> UIManager::*;
    using B = platform::Ref<platform::Button> UIManager::*;
    using T = platform::Ref<platform::Text> UIManager::*;
    using I = platform::Ref<platform::Image> UIManager::*;
    // The scene's cameras and joystick come from the play side, and the hire button is kept
    // for the scene only; everything else the HUD uses is in its own tree.
    for (O field : {&UIManager::gameCanvas,
                    &UIManager::questUI,
                    &UIManager::questTransform,
                    &UIManager::questOpenTransform,
                    &UIManager::fullText,
                    &UIManager::butterflyButton,
                    &UIManager::butterflyPopUp,
                    &UIManager::greenButterflyMultiplier,
                    &UIManager::goldButterflyMultiplier,
                    &UIManager::pinkButterflyMultiplier,
                    &UIManager::logoCanvas,
                    &UIManager::loadingCanvas,
                    &UIManager::inGameCanvas,
                    &UIManager::nonRestrictedInGameCanvas,
                    &UIManager::restrictedInGameCanvas,
                    &UIManager::winGameBackground,
                    &UIManager::loseGameBackfround,
                    &UIManager::levelEndBackGround,
                    &UIManager::storeBackground,
                    &UIManager::unlockedItemBackground,
                    &UIManager::bannerBackground,
                    &UIManager::settingsTab,
                    &UIManager::totalCoinParentObject,
                    &UIManager::preGameParent,
                    &UIManager::preGameTutorialParent,
                    &UIManager::inGameProgressPrent,
                    &UIManager::healthBarParent,
                    &UIManager::endGameParent,
                    &UIManager::winGameParent,
                    &UIManager::loseGameParent,
                    &UIManager::unlockedItemParent,
                    &UIManager::storeParent,
                    &UIManager::tutorialParent})
        EXPECT_TRUE(h.*field);
    // A pointer to member carries the field's type, so each kind of reference needs a list of its
    // own.
    for (B field : {&UIManager::upgradeSawBladeSizeButton,
                    &UIManager::exitWorkerUpgradeButton,
                    &UIManager::johnButton,
                    &UIManager::saraButton,
                    &UIManager::adamButton,
                    &UIManager::greenButterflyButton,
                    &UIManager::goldButterflyButton,
                    &UIManager::pinkButterflyButton,
                    &UIManager::greenButterflyUI,
                    &UIManager::goldButterflyUI,
                    &UIManager::pinkButterflyUI,
                    &UIManager::storeOpenButton,
                    &UIManager::storeCloseButton,
                    &UIManager::restartButton,
                    &UIManager::skipLevelButton,
                    &UIManager::settingsButton,
                    &UIManager::startButtonFullScreen,
                    &UIManager::startButtonSmall,
                    &UIManager::nexLevelButton,
                    &UIManager::loseLevelButton,
                    &UIManager::nextChapterButton,
                    &UIManager::upgradeCharacterSpeedButton,
                    &UIManager::upgradeCarryingCapacityButton,
                    &UIManager::upgradeSawBladePowerButton,
                    &UIManager::exitCharacterUpgradeButton})
        EXPECT_TRUE(h.*field);
    for (T field : {&UIManager::moneyText, &UIManager::diamondText, &UIManager::levelPercentageText,
                    &UIManager::questText, &UIManager::miniQuestText, &UIManager::levelEarningMoney,
                    &UIManager::upgradeSpeedFilledBar, &UIManager::upgradePowerFilledBar,
                    &UIManager::upgradeSizeFilledBar, &UIManager::totalCoinText, &UIManager::levelNumberText})
        EXPECT_TRUE(h.*field);
    for (I field : {&UIManager::renovationBG, &UIManager::renovationLogo, &UIManager::levelProgressBar,
                    &UIManager::moneyCollectFillBar})
        EXPECT_TRUE(h.*field);
    // This one refers to a transform, so it fits none of the four lists.
    EXPECT_TRUE(h.inGameParent);
    // A path step of # and a number picks a child by its zero-based index, so "#1" is the second
    // child.
    EXPECT_TRUE(h.levelProgressBar->transform().Find("#1")->object().GetComponent<platform::Text>())
        << "the level label is the bar's second child";
    EXPECT_TRUE(h.moneyCollectFillBar->transform().Find("#0")->object().GetComponent<platform::Image>())
        << "the fill is the bar's first child";
}

TEST_F(HudCanvasTest, AMisplacedChildIsNamedOnceAndTheRestOfTheHudWorks) {
    // The carried-money group moved to the end of the panel holder: child 4 is now the quest
    // group, which has no image where the bar should be.
    Start([](platform::Scene& scene) {
        platform::Transform& panels = scene.FindPath(kPanels)->transform();
        // The children after index 4 each move down one place. The lookup therefore still finds an
        // object there, and what fails is getting the image from it.
        panels.GetChild(4).SetAsLastSibling();
    });
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_EQ(LinesContaining("moneyCollectFillBar"), 1) << Log::Lines().back().text;
    // Repeated because a report made on each call would bring the error count from 1 to 4.
    for (int bale = 0; bale < 3; ++bale)
        hud().MoneyFillBarUI(0.5f);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1) << "the operations leave the element out quietly";
    // An element outside the moved group still takes its text, so one failed lookup does not cost
    // the others their binding.
    hud().RefleshDiamond();
    EXPECT_EQ(hud().diamondText->text(), "0");
}

TEST_F(HudCanvasTest, AMissingBranchIsNamedByItsFirstMissingObjectOnly) {
    Start([](platform::Scene& scene) {
        Move(scene, "GameCanvas/InGameCanvas/NonRestricted/LevelButtons/SettingsTab", nullptr);
    });
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    // The same place as the path above, spelled by index: InGameCanvas is child 2, NonRestricted
    // 0, LevelButtons 1 and SettingsTab 4. No sibling slides into index 4 when the tab goes, so
    // the step finds nothing.
    EXPECT_EQ(LinesContaining("gameCanvas/#2/#0/#1/#4"), 1);
    EXPECT_EQ(LinesContaining("settingsTab"), 1) << "the settings button under it is not named again";
    // The button under the lost tab stays empty, while the next line shows that a button elsewhere
    // is still bound.
    EXPECT_FALSE(hud().settingsButton);
    EXPECT_TRUE(hud().nextChapterButton);
}

TEST_F(HudCanvasTest, AHudWithoutItsCanvasSaysSoOnceAndCallsDoNothing) {
    Start([](platform::Scene& scene) {
        // The lookups start from this reference, so clearing it before the binding takes away the
        // root of every path and not just one branch.
        scene.FindPath("UIManager")->GetComponent<UIManager>()->gameCanvas = nullptr;
    });
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_EQ(LinesContaining("gameCanvas is not set"), 1);
    // These calls touch different elements, none of them bound here. Returning at all is part of
    // the check, and the count below shows that they add no errors.
    hud().MoneyFillBarUI(1);
    hud().ExitCharacterUpgradeButton();
    hud().ButterflyPanelOpen(0);
    hud().RefleshProgressBar(1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST_F(HudCanvasTest, TheHudsButtonsTakeTheTapsOverThePlayArea) {
    Start();
    platform::SceneObject& sheet =
        hud().upgradeCharacterSpeedButton->transform().parent()->parent()->object();
    // Puts the sheet in place directly, without its slide, so that the button's centre lies on the
    // screen where a tap can reach it.
    sheet.transform().SetPosition({540, 470, 0});
    engine.Frame();
    const platform::Vector2 tap =
        hud().upgradeCharacterSpeedButton->GetComponent<platform::UIRect>()->ScreenCenter();
    platform::SceneObject* hit = platform::UI::Raycast(tap);
    ASSERT_NE(hit, nullptr);
    // The raycast may hit a graphic laid over the button, so the comparison is with the object
    // that receives the tap and not with the hit itself.
    EXPECT_EQ(&platform::UI::PointerReceiver(*hit), &hud().upgradeCharacterSpeedButton->object())
        << "the price laid over the button lets the tap through to it";
    // Null means that no HUD element claims the point.
    const platform::Vector2 counter = hud().moneyText->GetComponent<platform::UIRect>()->ScreenCenter();
    EXPECT_EQ(platform::UI::Raycast(counter), nullptr) << "the counters let touches through to the joystick";
}

TEST_F(HudCanvasTest, TheStartButtonStartsTheLevelOnceAndGoesAwayWithTheGamesStart) {
    Start();
    int gameStarts = 0;
    EventManager::OnGameStart.Add(nullptr, [&] { ++gameStarts; });
    hud().OpenStartButton();
    ASSERT_TRUE(hud().startButtonSmall->Click());
    EXPECT_FALSE(hud().preGameParent->activeSelf());
    // The first tap hid this parent. It is shown again by hand so that being hidden is not what
    // stops the second tap.
    hud().preGameParent->SetActive(true);
    // The result is not asserted, because the click may be refused or ignored; what counts is that
    // the game starts once.
    hud().startButtonFullScreen->Click();
    engine.RunFor(0.6);
    EXPECT_EQ(gameStarts, 1) << "a second tap before the cover is up starts nothing more";
    engine.RunFor(1.5);
    EXPECT_TRUE(hud().preGameParent->activeSelf()) << "the pre-game hint shows after the start";
    EXPECT_FALSE(hud().startButtonSmall->object().activeSelf());
    EXPECT_FALSE(hud().startButtonFullScreen->object().activeSelf());
}

TEST_F(HudCanvasTest, TheButterflyButtonBringsItsSheetUpAndTheCrossPutsItAway) {
    Start();
    platform::SceneObject& button = *hud().butterflyButton;
    platform::Transform& sheet = button.transform().parent()->GetChild(0);
    EXPECT_FLOAT_EQ(sheet.position().y, -600) << "idle below the screen, where the station finds it";
    // Shown by hand, since whether it shows by itself depends on the diamonds found.
    button.SetActive(true);
    ASSERT_TRUE(hud().butterflyButton->GetComponent<platform::Button>()->Click());
    // The slide has to be over by now, as the height is compared for equality and not for being on
    // its way.
    engine.RunFor(0.15);
    // The target height is read from the marker in the tree, so moving the marker does not break
    // the test.
    EXPECT_FLOAT_EQ(sheet.position().y, hud().inGameParent->GetChild(2).position().y);
    EXPECT_FALSE(button.activeSelf());
    ASSERT_TRUE(sheet.Find("Close")->object().GetComponent<platform::Button>()->Click());
    engine.RunFor(0.15);
    EXPECT_FLOAT_EQ(sheet.position().y, -600);
    EXPECT_TRUE(button.activeSelf());
    EXPECT_TRUE(sheet.object().activeSelf()) << "still there for the station to slide in";
}

TEST_F(HudCanvasTest, ASheetBelowTheScreenDrawsNothingUntilItSlidesUp) {
    Start();
    engine.Frame();
    platform::Transform& sheet = *hud().inGameParent->Find("#1/#0");
    // Counts the graphics in the current draw list that belong to the sheet. It reads the list
    // anew at each call, so it reflects the last frame run.
    const auto drawn = [&sheet] {
        int count = 0;
        for (const platform::Graphic* graphic : platform::UI::DrawList())
            count += graphic->transform().IsChildOf(sheet) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(drawn(), 0);
    // One frame is a small part of the slide, so the sheet has only begun to move when the next
    // count is taken.
    platform::Tween::MoveY(sheet, hud().inGameParent->GetChild(2).position().y, 0.1f);
    engine.Frame();
    // A lower bound is enough to show that the contents came on together, and it leaves room for
    // the sheet's contents to change.
    EXPECT_GT(drawn(), 10) << "on in the first frame it shows";
    // Sent back after a single frame of the way up; 0.15 seconds outlast the 0.1 of this move.
    platform::Tween::MoveY(sheet, -600, 0.1f);
    engine.RunFor(0.15);
    EXPECT_EQ(drawn(), 0);
}

TEST_F(HudCanvasTest, TheSheetsOpenWithThePricesAndLevelsOfTheStore) {
    // Stored before Start because the HUD takes these values up as it starts. The first entry
    // names std::pair and so fixes the element type, a C string and an int, for the plain braces
    // after it.
    for (auto [key, value] : {std::pair{"CharacterSpeedMoney", 1600},
                              {"SawBladeSizeMoney", 320},
                              {"JohnMoney", 600},
                              {"JohnWorkerCount", 1},
                              {"PowerFillBar", 4},
                              {"GoldButterflyDiamond", 8},
                              {"DiamondCount", 3},
                              {"FirstLevel", 1}})
        platform::Preferences::SetInt(key, value);
    Start();
    engine.Frame();
    const auto text = [](const platform::Transform& from, const char* path) {
        return from.Find(path)->object().GetComponent<platform::Text>()->text();
    };
    // This path starts at the button's parent, while the next ones start at the button itself.
    EXPECT_EQ(text(*hud().upgradeCharacterSpeedButton->transform().parent(), "#1/#1"), "1600");
    EXPECT_EQ(text(hud().upgradeSawBladeSizeButton->transform(), "#0"), "320");
    EXPECT_EQ(text(hud().johnButton->transform(), "#0"), "600");
    // The stored number is shown as it is: a worker count of 1 reads LEVEL 1, and a power bar of 4
    // reads LEVEL 4 below.
    EXPECT_EQ(text(hud().johnButton->transform(), "#2/#1"), "LEVEL 1");
    EXPECT_EQ(hud().upgradePowerFilledBar->text(), "LEVEL 4");
    EXPECT_EQ(text(hud().goldButterflyUI->transform(), "#1"), "8");
    EXPECT_TRUE(hud().butterflyButton->activeSelf()) << "diamonds found earlier bring the button back";
    EXPECT_TRUE(hud().preGameParent->activeSelf()) << "a later level waits for the start button";
}

TEST_F(HudCanvasTest, TheCountersHangFromTheTopAndThePanelsFromTheBottomOnEveryShape) {
    Start();
    platform::Canvas& canvas = *platform::Canvas::Of(*hud().gameCanvas);
    const auto corners = [](const platform::SceneObject& element) {
        return element.GetComponent<platform::UIRect>()->ScreenCorners();
    };
    // Screen pixels between each element and its edge: the counters' tops from the top, the
    // slide marker's and the carried-money bar's bottoms from the bottom, the butterfly
    // button's centre from the top.
    const auto distances = [&] {
        // Screen y grows downwards. Corner 1 is at the top, so its y is already the distance from
        // the top edge; corner 0 is at the bottom, so its y is taken from the height.
        const float height = input.screenSize().y;
        return std::vector<float>{corners(hud().moneyText->object())[1].y,
                                  corners(hud().diamondText->object())[1].y,
                                  height - corners(hud().inGameParent->GetChild(2).object())[0].y,
                                  height - corners(hud().moneyCollectFillBar->object())[0].y,
                                  hud().butterflyButton->GetComponent<platform::UIRect>()->ScreenCenter().y};
    };
    input.SetScreenSize(540, 960);
    // No frame runs in this test, so the canvas has to be refreshed by hand after each change of
    // screen size, before any corner is read.
    canvas.Refresh();
    const std::vector<float> reference = distances();
    const struct {
        const char* what;
        platform::Vector2 screen;
        // The smaller of the width and height ratios to 540 by 960. The phone gives 1 and 1.22, so
        // 1; the tablet gives 1.42 and 1.07, so 1024 / 960, and a gap of 90 pixels becomes 96.
        float scale; // screen pixels per reference screen pixel
    } shapes[] = {{"a tall phone", {540, 1170}, 1}, {"a tablet", {768, 1024}, 1024.0f / 960}};
    for (const auto& c : shapes) {
        // Adds the shape's name to a failure, which would otherwise give only the element's index.
        SCOPED_TRACE(c.what);
        input.SetScreenSize(c.screen.x, c.screen.y);
        canvas.Refresh();
        const std::vector<float> now = distances();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_NEAR(now[i], reference[i] * c.scale, 1) << "element " << i;
    }
}
