#pragma once

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "engine/base/FrameLoop.h"
#include "engine/scene/AppLifecycle.h"

namespace Inkvale {

/// Times the frames of whatever scene has been built and counts their allocations, once it is warm. Then clears it.
inline void MeasureFrames(benchmark::State& state, int warmUpFrames) {
    constexpr double FrameSeconds = 1.0 / 60;
    for (int frame = 0; frame < warmUpFrames; ++frame) FrameLoop::RunFrame(FrameSeconds);

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        FrameLoop::RunFrame(FrameSeconds);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    AppLifecycle::Reset();
}

}  // namespace Inkvale
