// Figure: what one 0.1 s check of the cleaning progress costs over the farmhouse's three muddy
// floors, with their textures at the game's 20 texels a unit and at 4× and 16× that (80 and 320,
// up to 976 × 1472 texels a floor): the game's way (each change counter reads the count its
// texture keeps as the brush paints) against counting the texels of every floor at each check,
// in the same run on the same floors. Each check the two must agree or the run stops.
//
// Between checks the mop stamps 6 times (0.1 s at 60 frames, 0.1 units a frame); the stamps are
// timed on these floors and on a copy without the kept count, since keeping it moves work into
// the brush.
//
// Counters, per check: `kept_us` the game's check, `scan_us` the texel count, `ratio` scan / kept,
// `stamps_us` the 6 stamps with the count kept, `stampsUnkept_us` the same stamps without it.
//
// Measured (RelWithDebInfo on the shared build machine, pinned to one core, medians of 3:
// `taskset -c 3 build/mowhouse_bench --benchmark_filter=CleaningProgress --benchmark_repetitions=3
//  --benchmark_report_aggregates_only=true`), per check over the three floors:
//   texels/unit  texels   kept_us  scan_us  ratio    stamps_us  stampsUnkept_us
//   20 (game)    16.8k    0.16     141      ~870     11.9       11.6
//   80           268k     0.14     927      ~6.6k    83         83
//   320          4.29M    0.52     11950    ~23k     1700       1280
// The kept count costs the same at every size; counting texels grows with them and at the
// game's size already costs ~870× as much. Keeping the count costs the brush little at the
// game's size (~3 %); only at 16× the texels does it show (~30 %).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "_Behavioral/Quests/CleaningQuest.h"
#include "content/levels/HouseLevels.h"
#include "content/renovation/CleaningSet.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/render/Brush.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PaintableSurface.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

constexpr Color kMud{0.4f, 0.3f, 0.18f, 0.95f};

struct Floor {
    Vector3 centre, size;
};

// Where the farmhouse's mud lies, read from the level the game places.
std::vector<Floor> FarmhouseMud() {
    std::vector<Floor> floors;
    SceneObject& level =
        Instantiate(*HouseLevelItems()[1].levelObject.front(), {0, -0.3f, 0}, Math::Identity(), nullptr);
    for (auto* quest : level.GetComponentsInChildren<CleaningQuest>(true)) {
        for (const auto& floor : quest->floors) {
            if (floor && floor->GetComponent<PaintableSurface>())
                floors.push_back({floor->transform().position(), floor->transform().lossyScale()});
        }
    }
    Destroy(level);
    return floors;
}

struct MuddyFloors {
    Scene scene{2, "Bench"};
    std::vector<PaintCanvas*> canvases;
    std::vector<PaintableSurface*> kept, scanned;
    std::vector<PaintCanvas*> unkept;
    std::vector<Floor> floors;
    int step = 0;

    explicit MuddyFloors(int texelsPerUnit) {
        Log::SetEcho(false);
        Scene::SetActive(&scene);
        floors = FarmhouseMud();
        for (std::size_t i = 0; i < floors.size(); ++i) {
            const int w = static_cast<int>(floors[i].size.x * texelsPerUnit + 0.5f);
            const int h = static_cast<int>(floors[i].size.z * texelsPerUnit + 0.5f);
            canvases.push_back(&Make("Kept" + std::to_string(i), floors[i], w, h));
            unkept.push_back(&Make("Unkept" + std::to_string(i), floors[i], w, h));
            auto& counter = canvases.back()->object().AddComponent<PaintableSurface>(
                PaintableSurfaceDef{.targetColor = renovation::MopBrushColor()});
            counter.canvas = canvases.back();
            counter.Count();
            kept.push_back(&counter);
            // The same question asked of the texels: a target texture of the canvas's size is
            // compared texel by texel.
            auto target = Texture2D::Create(w, h);
            target->Fill(renovation::MopBrushColor());
            auto& scan = canvases.back()->object().AddComponent<PaintableSurface>(
                PaintableSurfaceDef{.targetTexture = target});
            scan.canvas = canvases.back();
            scanned.push_back(&scan);
        }
    }
    ~MuddyFloors() { Scene::SetActive(nullptr); }

    static PaintCanvas& Make(const std::string& name, const Floor& floor, int w, int h) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(floor.centre);
        object.transform().SetLocalScale(floor.size);
        object.AddComponent<MeshFilter>(PrimitiveMesh::Plane(1, 1));
        object.AddComponent<MeshRenderer>(Material::Create({.shader = "Transparent"}));
        return object.AddComponent<PaintCanvas>(PaintCanvasDef{.width = w, .height = h, .clearColor = kMud});
    }

    /// Where the mop is at `step`: lanes 0.35 apart up and down the floors in turn, 0.1 a frame.
    [[nodiscard]] Vector3 Mop(int at) const {
        const Floor& f = floors[static_cast<std::size_t>(at / 4000) % floors.size()];
        const int inFloor = at % 4000;
        const int perLane = static_cast<int>(f.size.z / 0.1f);
        const int lane = inFloor / perLane % static_cast<int>(f.size.x / 0.35f);
        const float along = 0.1f * static_cast<float>(inFloor % perLane);
        const float z = lane % 2 == 0 ? along : f.size.z - along;
        return f.centre +
               Vector3{-f.size.x * 0.5f + 0.2f + 0.35f * static_cast<float>(lane), 0, -f.size.z * 0.5f + z};
    }
};

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_CleaningProgressBothWays(benchmark::State& state) {
    MuddyFloors floors(static_cast<int>(state.range(0)));
    const Brush mop{.size = 0.45f, .color = renovation::MopBrushColor(), .blend = BlendMode::Replace};
    Clock::duration stamps{}, stampsUnkept{}, kept{}, scan{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int frame = 0; frame < 6; ++frame) {
            const Vector3 at = floors.Mop(floors.step + frame);
            for (PaintCanvas* canvas : floors.canvases)
                (void)canvas->Paint(mop, at);
        }
        const auto t1 = Clock::now();
        for (int frame = 0; frame < 6; ++frame) {
            const Vector3 at = floors.Mop(floors.step + frame);
            for (PaintCanvas* canvas : floors.unkept)
                (void)canvas->Paint(mop, at);
        }
        floors.step += 6;
        const auto t2 = Clock::now();
        int keptDirty = 0;
        for (PaintableSurface* counter : floors.kept) {
            counter->Count();
            keptDirty += counter->differentCount();
        }
        const auto t3 = Clock::now();
        int scannedDirty = 0;
        for (PaintableSurface* counter : floors.scanned) {
            counter->Count();
            scannedDirty += counter->differentCount();
        }
        const auto t4 = Clock::now();
        stamps += t1 - t0;
        stampsUnkept += t2 - t1;
        kept += t3 - t2;
        scan += t4 - t3;
        benchmark::DoNotOptimize(keptDirty);
        if (keptDirty != scannedDirty) {
            state.SkipWithError("the kept count and the texel count disagree");
            return;
        }
    }
    const double checks = static_cast<double>(state.iterations());
    const double keptUs = Microseconds(kept) / checks, scanUs = Microseconds(scan) / checks;
    state.counters["kept_us"] = keptUs;
    state.counters["scan_us"] = scanUs;
    state.counters["ratio"] = scanUs / keptUs;
    state.counters["stamps_us"] = Microseconds(stamps) / checks;
    state.counters["stampsUnkept_us"] = Microseconds(stampsUnkept) / checks;
    std::size_t texels = 0;
    for (PaintCanvas* canvas : floors.canvases)
        texels += canvas->texture()->texelCount();
    state.counters["texels"] = static_cast<double>(texels);
}
BENCHMARK(BM_CleaningProgressBothWays)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);

} // namespace
