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

#include <cstdlib>
#include <memory>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/Quests/CleaningQuest.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "_Managers/LevelManager.h"
#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/store/Preferences.h"

using namespace platform;

namespace {

template <typename Quest> Quest* Find(LevelManager& levels) {
    for (const auto& quest : levels.quests)
        if (auto* found = dynamic_cast<Quest*>(quest.get())) return found;
    return nullptr;
}

void RunMud(benchmark::State& state, bool mud) {
    const char* display = std::getenv("DISPLAY");
    std::unique_ptr<Window> window;
    if (display && *display) window = Window::Open({.width = 540, .height = 960, .resizable = false});
    if (!window) {
        state.SkipWithError("no display to open a window on (run under xvfb-run)");
        return;
    }
    window->SetSwapInterval(0);
    Log::SetEcho(false);
    EventManager::ClearAll();
    {
        auto engine = std::make_unique<Engine>();
        auto modules = AddStandardModules(
            *engine, GlRenderer::Create({.present = [w = window.get()] { w->Present(); }}));
        modules.input.SetScreenSize(540, 960);
        AddBuildScenes(engine->scenes());
        engine->Start(2);
        Preferences::SetInt("GameLevel", 1);
        engine->RunFor(1.0);
        auto* levels = FindObjectOfType<LevelManager>();
        auto* character = FindObjectOfType<CharacterController>();
        auto* furniture = levels ? Find<FurnitureQuest>(*levels) : nullptr;
        auto* cleaning = levels ? Find<CleaningQuest>(*levels) : nullptr;
        if (!character || !furniture || !cleaning) {
            state.SkipWithError("the farmhouse's furniture and cleaning quests are not there");
            return;
        }
        levels->quests[0]->EndQuest();
        furniture->StartQuest();
        if (SceneObject* stand = engine->scene()->FindPath("Garden/HouseShell")) stand->SetActive(false);
        platform::SetActive(furniture->furnitureLoader, false);
        for (FurnitureOpener* slot : furniture->furnitures->GetComponentsInChildren<FurnitureOpener>())
            slot->OpenFurniture();
        cleaning->StartQuest();
        if (!mud) {
            for (const auto& floor : cleaning->floors)
                platform::SetActive(floor, false);
        }
        character->transform().SetPosition({-8, 0, 31});
        engine->RunFor(1.5);

        double drawCalls = 0;
        for (auto _ : state) {
            engine->Frame();
            drawCalls += modules.render.lastFrame().drawCalls;
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.counters["drawCalls"] = drawCalls / frames;
        engine.reset();
    }
    EventManager::ClearAll();
}

void BM_RenderMud(benchmark::State& state) { RunMud(state, true); }
void BM_RenderMudHidden(benchmark::State& state) { RunMud(state, false); }

} // namespace

BENCHMARK(BM_RenderMud)->Iterations(180)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderMudHidden)->Iterations(180)->Unit(benchmark::kMillisecond)->UseRealTime();
