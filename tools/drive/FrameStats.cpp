/*
 * Collects frame timings and sums them up as JSON. Notes and flags set during a frame wait in
 * members until AddFrame consumes them, files the time and keeps the frame if it ranks among the
 * slowest. Take resets timings and counters, but leaves drawCalls and any notes still pending.
 */
#include "drive/FrameStats.h"

#include <fmt/format.h>

namespace Inkvale {

void FrameStats::NoteLevelLoad(std::string_view level) {
    notes.push_back(fmt::format("level {}", level));
    isLoadingLevel = true;
    ++levelLoads;
}

void FrameStats::NoteScreenOpening(std::string_view screen) {
    notes.push_back(fmt::format("screen {}", screen));
    isOpeningScreen = true;
    ++screenOpenings;
}

void FrameStats::AddFrame(Clock::time_point start, double at) {
    const float ms = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
    frameMs.push_back(ms);
    // Reading the flag clears it, so a load marks one frame only. Two loads within a frame count
    // twice in levelLoads but share one time.
    if (std::exchange(isLoadingLevel, false)) levelLoadMsMax = std::max(levelLoadMsMax, ms);
    if (std::exchange(isOpeningScreen, false)) screenOpeningMsMax = std::max(screenOpeningMsMax, ms);

    // Taken before the early return below, or the notes of a quick frame would be pinned on the
    // next one.
    std::vector<std::string> frameNotes = std::exchange(notes, {});
    if (slowest.size() == SlowestKept && ms <= slowest.back().ms) return;
    // The list descends, so this finds the first entry faster than the new one. With 30, 20, 20,
    // 10 a new 20 goes just before the 10, after its equals.
    const auto place = std::ranges::upper_bound(slowest, ms, std::greater{}, &Frame::ms);
    slowest.insert(place, {ms, at, std::move(frameNotes)});
    if (slowest.size() > SlowestKept) slowest.pop_back();
}

Json FrameStats::Take() {
    std::vector<float> sorted = std::exchange(frameMs, {});
    std::ranges::sort(sorted);
    const auto percentile = [&](std::size_t percent) {
        // Nearest rank, counted from zero: for 200 frames the 99th percentile is (19800 - 1) / 100
        // = 197, the 198th smallest, and 100 percent gives the last. Without frames the unsigned
        // subtraction would wrap, hence the test for empty.
        return sorted.empty() ? 0.0f : sorted[(sorted.size() * percent - 1) / 100];
    };
    Json slowestFrames = Json::MakeArray();
    for (Frame& frame : std::exchange(slowest, {})) {
        Json frameNotes = Json::MakeArray();
        for (std::string& note : frame.notes) frameNotes.Push(std::move(note));
        slowestFrames.Push(Json::MakeObject({{"ms", frame.ms}, {"at", frame.at}, {"notes", std::move(frameNotes)}}));
    }
    return Json::MakeObject({{"frames", sorted.size()},
                             {"frameMsP50", percentile(50)},
                             {"frameMsP99", percentile(99)},
                             {"frameMsMax", percentile(100)},
                             {"levelLoads", std::exchange(levelLoads, 0)},
                             {"levelLoadMsMax", std::exchange(levelLoadMsMax, 0.0f)},
                             {"screenOpenings", std::exchange(screenOpenings, 0)},
                             {"screenOpeningMsMax", std::exchange(screenOpeningMsMax, 0.0f)},
                             {"slowestFrames", std::move(slowestFrames)},
                             {"drawCalls", drawCalls}});
}

}  // namespace Inkvale
