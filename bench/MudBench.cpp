// Figures: the farmhouse furnished (six pieces) with its mud down for the mopping, seen from the
// game camera in the hall, drawn by the OpenGL back end into a 540 × 960 window: frames per
// second (uncapped) and draw calls per frame —
//   Mud     the mopping begun: the mud is cut round the furniture into patches, one draw each
//   NoMud   the same view with the mud hidden: what the rest of the frame costs
//
//   LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1280x1024x24"
//       build/mowhouse_bench --benchmark_filter=RenderMud --benchmark_repetitions=3
//
// Measured on the shared build machine, LP_NUM_THREADS=4, medians of 3: mud 143.7 draw calls
// (81 FPS), mud hidden 135.7 (91 FPS). Of the thirteen patches eight are in view; one plain
// surface a room, which ran under the furniture, drew 138.7 (80 FPS) in the same view.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameSceneBench.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/Quests/CleaningQuest.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "_Managers/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

template <typename Quest> Quest* Find(LevelManager& levels) {
    for (const auto& quest : levels.quests)
        if (auto* found = dynamic_cast<Quest*>(quest.get())) return found;
    return nullptr;
}

void RunMud(benchmark::State& state, bool mud) {
    benchscene::MeasureHouse(state, 1, [&](Engine& engine) -> std::string {
        auto* levels = FindObjectOfType<LevelManager>();
        auto* character = FindObjectOfType<CharacterController>();
        auto* furniture = levels ? Find<FurnitureQuest>(*levels) : nullptr;
        auto* cleaning = levels ? Find<CleaningQuest>(*levels) : nullptr;
        if (!character || !furniture || !cleaning) {
            return "the farmhouse's furniture and cleaning quests are not there";
        }
        levels->quests[0]->EndQuest();
        furniture->StartQuest();
        if (SceneObject* stand = engine.scene()->FindPath("Garden/HouseShell")) stand->SetActive(false);
        platform::SetActive(furniture->furnitureLoader, false);
        for (FurnitureOpener* slot : furniture->furnitures->GetComponentsInChildren<FurnitureOpener>())
            slot->OpenFurniture();
        cleaning->StartQuest();
        if (!mud) {
            for (const auto& floor : cleaning->floors)
                platform::SetActive(floor, false);
        }
        character->transform().SetPosition({-8, 0, 31});
        return {};
    });
}

void BM_RenderMud(benchmark::State& state) { RunMud(state, true); }
void BM_RenderMudHidden(benchmark::State& state) { RunMud(state, false); }

} // namespace

BENCHMARK(BM_RenderMud)->Iterations(180)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderMudHidden)->Iterations(180)->Unit(benchmark::kMillisecond)->UseRealTime();
