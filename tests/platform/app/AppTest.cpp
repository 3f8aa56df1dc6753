// The runner takes the game's own name and data folder; the engine brings none of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/SceneList.h"
#include "tests/support/ScopedEnv.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

GameContent EmptyGame(std::string dataFolder) {
    return {.name = "tiny",
            .title = "Tiny",
            .dataFolder = std::move(dataFolder),
            .addScenes = [](SceneList& list) { list.Add("Only", [](Scene&) {}); },
            .registerEvents = {}};
}

} // namespace

TEST(RunGame, SavesInTheGamesOwnFolderOfTheDataHome) {
    Log::SetEcho(false);
    const fs::path home = fs::temp_directory_path() / ("mowhouse-app-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    testsupport::ScopedEnv xdg("XDG_DATA_HOME", home.c_str());
    RunOptions options;
    options.headless = true;
    options.seconds = 0.1;

    std::ostringstream out;
    ASSERT_EQ(RunGame(options, EmptyGame("tiny-game"), out), 0);
    EXPECT_TRUE(fs::exists(home / "tiny-game" / "prefs.sqlite3"));

    // Without a folder of its own the run keeps its data in memory: nothing lands in the
    // shared data home, where it would mix with other programs' files.
    ASSERT_EQ(RunGame(options, EmptyGame(""), out), 0);
    EXPECT_FALSE(fs::exists(home / "prefs.sqlite3"));
    fs::remove_all(home);
}
