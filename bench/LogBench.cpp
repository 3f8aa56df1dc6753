// Figure: cost of one kept log line with the echo off (the game logs on hot paths such as "CIMMM").
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

static void BM_LogKeptLine(benchmark::State& state) {
    platform::Log::SetEcho(false);
    for (auto _ : state)
        platform::Log::Debug("CIMMM");
    platform::Log::Clear();
}
BENCHMARK(BM_LogKeptLine);
