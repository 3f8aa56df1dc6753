// Figure: one TweenSystem::Advance with 10,000 running move tweens on 10,000 root objects, the
// cost of the tween phase of one frame. The goal is well under 2 ms on one core; measured
// about 130 us (130,000 ns; RelWithDebInfo, one core of the build machine). The baseline writes
// the same eased positions to the same transforms in a plain loop, the floor any runner pays
// (about 55 us): the runner's liveness checks, per-tween easing and bookkeeping make it about
// 2.4 times that.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

using namespace platform;

namespace {

constexpr int kObjects = 10'000;
constexpr float kFrame = 1.0f / 60.0f;

std::vector<SceneObject*> BuildObjects(Scene& scene) {
    std::vector<SceneObject*> objects;
    objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        SceneObject& object = scene.CreateObject("Piece");
        object.transform().SetPosition({static_cast<float>(i), 0, 0});
        objects.push_back(&object);
    }
    return objects;
}

} // namespace

static void BM_TweenAdvance10000Moves(benchmark::State& state) {
    Log::SetEcho(false);
    Scene scene{2, "Bench"};
    Scene::SetActive(&scene);
    TweenSystem::KillAll();
    for (SceneObject* object : BuildObjects(scene)) {
        // Long enough never to end while measured, so every frame does the same work.
        Tween::Move(*object, object->transform().position() + Vector3{0, 5, 0}, 1e6f);
    }
    TweenSystem::Advance(kFrame); // tweens join the running list and read their start values
    for (auto _ : state)
        TweenSystem::Advance(kFrame);
    state.counters["tweens"] = static_cast<double>(TweenSystem::ActiveCount());
    TweenSystem::KillAll();
    Scene::SetActive(nullptr);
}
BENCHMARK(BM_TweenAdvance10000Moves)->Unit(benchmark::kMicrosecond);

static void BM_DirectMoves10000Baseline(benchmark::State& state) {
    Scene scene{2, "Bench"};
    Scene::SetActive(&scene);
    std::vector<SceneObject*> objects = BuildObjects(scene);
    std::vector<Vector3> from, to;
    for (SceneObject* object : objects) {
        from.push_back(object->transform().position());
        to.push_back(from.back() + Vector3{0, 5, 0});
    }
    double clock = 0;
    for (auto _ : state) {
        clock += kFrame;
        const float p = Easing::Evaluate(Ease::OutQuad, static_cast<float>(clock / 1e6));
        for (std::size_t i = 0; i < objects.size(); ++i) {
            objects[i]->transform().SetPosition(from[i] + (to[i] - from[i]) * p);
        }
        benchmark::ClobberMemory();
    }
    Scene::SetActive(nullptr);
}
BENCHMARK(BM_DirectMoves10000Baseline)->Unit(benchmark::kMicrosecond);
