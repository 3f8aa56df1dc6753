#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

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
                        button.onClick.AddListener([&label] { label.SetText(label.text() + "+"); });
                    });
                },
            .registerEvents = {}};
}

int RunScenarioText(const std::string& text, std::string& output) {
    const auto file =
        std::filesystem::temp_directory_path() / ("mowhouse-ui-scenario-" + std::to_string(::getpid()));
    std::ofstream(file) << text;
    RunOptions options;
    options.headless = true;
    options.scenario = file;
    options.dataDir =
        std::filesystem::temp_directory_path() / ("mowhouse-ui-data-" + std::to_string(::getpid()));
    options.width = 1080; // the canvas scales; the button stays where the layout put it
    options.height = 1920;
    std::ostringstream out;
    const int code = RunGame(options, ButtonBuild(), out);
    output = out.str();
    std::filesystem::remove(file);
    std::filesystem::remove_all(*options.dataDir);
    return code;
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
    EXPECT_NE(output.find(R"("text":"++")"), std::string::npos) << output;
}

TEST(UIScenario, ClickOnNoButtonStopsTheRun) {
    Log::SetEcho(false);
    Log::Clear();
    std::string output;
    EXPECT_EQ(RunScenarioText("wait 0.1\nclick Canvas/Button/Label\nprobe Canvas\n", output), 2);
    EXPECT_TRUE(Log::Contains(":2: no button to click at 'Canvas/Button/Label'", LogLevel::Error));
    EXPECT_TRUE(output.empty()) << output;
}
