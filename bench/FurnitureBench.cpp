// Figures: the villa's two rooms furnished (eight pieces), seen from the game camera inside the
// house, drawn by the OpenGL back end into a 540 × 960 window: frames per second (uncapped) and
// draw calls per frame —
//   Merged    every piece opened as in play: once it stands, its parts of one colour are one draw
//   Separate  the same pieces at full size, never opened, so every part draws on its own
//   Empty     the same view with no furniture at all: what the rest of the frame costs
// The garden's stand-in house is hidden (each level brings its own), so only the furniture and
// the garden around it are drawn.
//
//   LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1280x1024x24"
//       build/mowhouse_bench --benchmark_filter=RenderFurnished --benchmark_repetitions=3
//
// Measured on the shared build machine (load 24 to 28 on 15 cores), LP_NUM_THREADS=4, medians
// of 3: merged 116.7 draw calls (66 FPS), separate 144.7 (76 FPS), empty 101.7 (89 FPS, one run).
// The eight pieces cost 15 draws merged and 43 drawn part by part; the frame rate does not tell
// the two apart on a machine this busy.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameSceneBench.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "_Managers/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

constexpr int kVilla = 2;

enum class Furniture { Merged, Separate, Empty };

void RunFurnished(benchmark::State& state, Furniture furniture) {
    benchscene::MeasureHouse(state, kVilla, [&](Engine& engine) -> std::string {
        auto* levels = FindObjectOfType<LevelManager>();
        auto* character = FindObjectOfType<CharacterController>();
        auto* quest = levels && levels->quests.size() > 4
                          ? dynamic_cast<FurnitureQuest*>(levels->quests[4].get())
                          : nullptr;
        if (!character || !quest) {
            return "the villa's furniture quest is not there";
        }
        levels->quests[0]->EndQuest();
        quest->StartQuest();
        if (SceneObject* stand = engine.scene()->FindPath("Garden/HouseShell")) stand->SetActive(false);
        platform::SetActive(quest->furnitureLoader, false);
        for (FurnitureOpener* slot : quest->furnitures->GetComponentsInChildren<FurnitureOpener>()) {
            if (furniture == Furniture::Merged) {
                slot->OpenFurniture();
            } else {
                slot->transform().GetChild(0).SetLocalScale({1, 1, 1});
                slot->transform().GetChild(1).object().SetActive(false);
            }
        }
        if (furniture == Furniture::Empty) platform::SetActive(quest->furnitures, false);
        character->transform().SetPosition({-8, 0, 31});
        return {};
    });
}

void BM_RenderFurnishedMerged(benchmark::State& state) { RunFurnished(state, Furniture::Merged); }
void BM_RenderFurnishedSeparate(benchmark::State& state) { RunFurnished(state, Furniture::Separate); }
void BM_RenderFurnishedEmpty(benchmark::State& state) { RunFurnished(state, Furniture::Empty); }

} // namespace

BENCHMARK(BM_RenderFurnishedMerged)->Iterations(180)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFurnishedSeparate)->Iterations(180)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFurnishedEmpty)->Iterations(180)->Unit(benchmark::kMillisecond)->UseRealTime();
