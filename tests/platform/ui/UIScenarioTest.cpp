/*
 * Runs a small scene through the scenario runner to check how scripted clicks and presses reach a
 * button. Each click appends a plus sign to the button's label, so the label text counts the
 * clicks and a probe prints it. One test expects both ways of clicking to land, the other expects
 * a bad target to end the run with an error.
 */
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "tests/support/ScenarioRun.h"

using namespace platform;

namespace {

// A scene with one button whose clicks are written into its label.
GameContent ButtonBuild() {
    return {.addScenes =
                [](SceneList& list) {
                    list.Add("Buttons", [](Scene& scene) {
                        auto& canvas = scene.CreateObject("Canvas");
                        canvas.AddComponent<Canvas>();
                        auto& rect = UIRect::CreateChild(canvas, "Button", {.size = {300, 120}}, {0, -300});
                        rect.object().AddComponent<Image>();
                        auto& label =
                            UIRect::CreateChild(rect.object(), "Label").object().AddComponent<Text>();
                        auto& button = rect.object().AddComponent<Button>();
                        // label is a reference, so the capture refers to the Text component itself
                        // and stays usable after this builder returns, as long as the component
                        // lives.
                        button.onClick.AddListener([&label] { label.SetText(label.text() + "+"); });
                    });
                },
            .registerEvents = {}};
}

int RunScenarioText(const std::string& text, std::string& output) {
    RunOptions options;
    options.width = 1080; // the canvas scales; the button stays where the layout put it
    options.height = 1920;
    const auto run = testsupport::RunScenario(ButtonBuild(), text, options);
    output = run.output;
    return run.exitCode;
}

} // namespace

TEST(UIScenario, ClickAndTapReachTheButtonOfARun) {
    Log::SetEcho(false);
    Log::Clear();
    std::string output;
    // The button's centre is 300 canvas pixels below the middle: 1260 of 1920 pixels down.
    const int code = RunScenarioText("click Canvas/Button\nwait 0.1\npress 0.5 0.65625\nrelease\nwait 0.1\n"
                                     "probe Canvas/Button/Label\n",
                                     output);
    EXPECT_EQ(code, 0) << output;
    // One plus comes from the click command and one from the press and release; the quotes in the
    // pattern make a missing or a third one fail.
    EXPECT_NE(output.find(R"("text":"++")"), std::string::npos) << output;
}

TEST(UIScenario, ClickOnNoButtonStopsTheRun) {
    Log::SetEcho(false);
    Log::Clear();
    std::string output;
    // The label sits inside the button but has no Button of its own, so the scenario's second line
    // stops the run and the probe after it prints nothing.
    EXPECT_EQ(RunScenarioText("wait 0.1\nclick Canvas/Button/Label\nprobe Canvas\n", output), 2);
    EXPECT_TRUE(Log::Contains(":2: no button to click at 'Canvas/Button/Label'", LogLevel::Error));
    EXPECT_TRUE(output.empty()) << output;
}
