#include "drive/FrameStats.h"

namespace Inkvale {
namespace {

float MillisecondsSince(FrameStats::Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(FrameStats::Clock::now() - start).count() / 1000.0f;
}

}  // namespace

void FrameStats::AddFrame(Clock::time_point start) {
    frameMs.push_back(MillisecondsSince(start));
}

void FrameStats::AddLevelLoad(Clock::time_point start) {
    levelLoadMsMax = std::max(levelLoadMsMax, MillisecondsSince(start));
}

Json FrameStats::Take() {
    std::vector<float> sorted = std::exchange(frameMs, {});
    std::ranges::sort(sorted);
    const auto percentile = [&](std::size_t percent) {
        return sorted.empty() ? 0.0f : sorted[(sorted.size() * percent - 1) / 100];
    };
    return Json::MakeObject({{"frames", sorted.size()},
                             {"frameMsP50", percentile(50)},
                             {"frameMsP99", percentile(99)},
                             {"frameMsMax", percentile(100)},
                             {"levelLoadMsMax", std::exchange(levelLoadMsMax, 0.0f)},
                             {"drawCalls", drawCalls}});
}

}  // namespace Inkvale
