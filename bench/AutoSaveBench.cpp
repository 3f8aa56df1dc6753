// Figures: what a request to save costs the frame that makes it, with the three upgrade bars and with a
// hundred images registered: when nothing changed (the usual case: the records are built and compared,
// and nothing reaches the file) and when every fill changed (the records are rewritten and the frame's
// commit writes them in its one transaction).
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/store/AutoSave.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"

#include "BenchScratchDir.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<platform::Image*> RegisteredImages(int count) {
    auto& canvas = platform::SceneObject::Create("gameCanvas");
    std::vector<platform::Image*> images;
    for (int i = 0; i < count; ++i) {
        auto& image = platform::SceneObject::Create("Bar" + std::to_string(i), &canvas.transform())
                          .AddComponent<platform::Image>();
        platform::AutoSave::Register(image);
        images.push_back(&image);
    }
    return images;
}

// An engine on a scratch data directory, its empty scene loaded, and `count` images registered.
struct SavingScene {
    explicit SavingScene(int count) : engine({.dataDir = dir.path}) {
        engine.scenes().Add("Bench", [](platform::Scene&) {});
        engine.Start(0);
        images = RegisteredImages(count);
    }

    bench::ScratchDir dir;
    platform::Engine engine;
    std::vector<platform::Image*> images;
};

// Figure: Save() and the frame's commit when no registered image changed since the last save.
void BM_AutoSaveUnchanged(benchmark::State& state) {
    platform::Log::SetEcho(false);
    SavingScene scene(static_cast<int>(state.range(0)));
    platform::Engine& engine = scene.engine;
    platform::AutoSave::Save();
    engine.store().Commit();
    const int before = engine.store().CommitCount();
    for (auto _ : state) {
        platform::AutoSave::Save();
        engine.store().Commit();
    }
    state.counters["commits"] = engine.store().CommitCount() - before; // 0: nothing reached the file
}
BENCHMARK(BM_AutoSaveUnchanged)->Arg(3)->Arg(100)->Unit(benchmark::kMicrosecond);

// Figure: Save() and the frame's commit when every registered image's fill changed.
void BM_AutoSaveAllChanged(benchmark::State& state) {
    platform::Log::SetEcho(false);
    SavingScene scene(static_cast<int>(state.range(0)));
    float fill = 0;
    for (auto _ : state) {
        fill = fill >= 1 ? 0 : fill + 0.15f;
        for (auto* image : scene.images)
            image->SetFillAmount(fill);
        platform::AutoSave::Save();
        scene.engine.store().Commit();
    }
}
BENCHMARK(BM_AutoSaveAllChanged)->Arg(3)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
