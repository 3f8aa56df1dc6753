// The mowhouse executable: the engine's runner with the game's content.
#include "content/BuildList.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
    return platform::RunGameMain(argc, argv,
                                 {.name = "mowhouse",
                                  .title = "Mowhouse",
                                  .dataFolder = "mowhouse",
                                  .addScenes = AddBuildScenes,
                                  .registerEvents = RegisterScenarioEvents});
}
