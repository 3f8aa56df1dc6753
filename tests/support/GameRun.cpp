/*
 * Plays the game's own content through the scenario runner, from a file or from text, with the
 * static event hub emptied around each run and the output parsed into JSON.
 */
#include "tests/support/GameRun.h"

#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "tests/support/ScenarioRun.h"

namespace testsupport {
namespace {

template <typename Play> GameRun WithEmptyHub(Play play) {
    EventManager::ClearAll();
    const ScenarioRun run = play();
    EventManager::ClearAll();
    // Lines() parses here, after the hub is emptied, so a line that is not JSON throws with no
    // handlers left behind.
    return {.exitCode = run.exitCode, .printed = run.Lines()};
}

} // namespace

platform::GameContent GameBuild() {
    return {.addScenes = AddBuildScenes, .registerEvents = RegisterScenarioEvents};
}

GameRun PlayGameScenario(const std::filesystem::path& scenario) {
    return WithEmptyHub([&] { return RunScenarioFile(GameBuild(), scenario); });
}

GameRun PlayGameScenarioText(const std::string& scenario) {
    return WithEmptyHub([&] { return RunScenario(GameBuild(), scenario); });
}

std::filesystem::path ShippedScenario(const char* name) {
    return std::filesystem::path(MOWHOUSE_SOURCE_DIR) / "scenarios" / name;
}

} // namespace testsupport
