// Figures: the cost of one frame's commit of 100 preference writes to a store on disk (the end-of-frame
// step in a busy frame), against the simpler way of committing each write on its own; and the cost of
// the end-of-frame commit in a frame that wrote nothing (every idle frame pays it).
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

#include "BenchScratchDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using bench::ScratchDir;

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("Key" + std::to_string(i));
    return keys;
}

// Figure: time for 100 writes and the frame's single commit (one transaction).
void BM_StoreFrameOf100WritesAndCommit(benchmark::State& state) {
    platform::Log::SetEcho(false);
    ScratchDir dir;
    auto store = platform::PreferenceStore::Open(dir.path);
    const auto keys = Keys(100);
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& key : keys)
            store->SetInt(key, value);
        store->Commit();
    }
    state.counters["commits"] = store->CommitCount();
}
BENCHMARK(BM_StoreFrameOf100WritesAndCommit)->Unit(benchmark::kMicrosecond);

// Figure: the same 100 writes, each committed on its own (the simpler way); the ratio against the frame
// commit above is what batching a frame's writes saves.
void BM_Store100WritesEachCommitted(benchmark::State& state) {
    platform::Log::SetEcho(false);
    ScratchDir dir;
    auto store = platform::PreferenceStore::Open(dir.path);
    const auto keys = Keys(100);
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& key : keys) {
            store->SetInt(key, value);
            store->Commit();
        }
    }
}
BENCHMARK(BM_Store100WritesEachCommitted)->Unit(benchmark::kMicrosecond);

// Figure: time for the end-of-frame commit when the frame wrote nothing (no I/O, no system call).
void BM_StoreEmptyCommit(benchmark::State& state) {
    platform::Log::SetEcho(false);
    ScratchDir dir;
    auto store = platform::PreferenceStore::Open(dir.path);
    store->SetInt("TotalCoin", 1);
    store->Commit();
    for (auto _ : state) {
        store->Commit();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StoreEmptyCommit);

} // namespace
