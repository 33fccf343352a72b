#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"

namespace Inkvale {
namespace {

constexpr auto title = "test_crowd";

/// The whole game, playing a busy level.
class CrowdedGame final : public Object {
public:
    explicit CrowdedGame(std::string_view level = title) {
        driver.Start();
        Run(fmt::format("level Draw {}", level));
        Level::OnLevelStateChanged.Add(this, &CrowdedGame::Level_OnLevelStateChanged);
    }
    ~CrowdedGame() override { driver.Quit(); }

    void Run(std::string_view command) {
        const Json answer = driver.Execute(command).value();
        if (const Json* error = answer.Find("error")) throw std::runtime_error(error->AsString());
    }

    std::chrono::duration<double> lastReset{};

private:
    void Level_OnLevelStateChanged(LevelState state) {
        const auto now = std::chrono::steady_clock::now();
        if (previousState == LevelState::ReturnToInitial) lastReset = now - previousChange;
        previousState = state;
        previousChange = now;
    }

    Driver driver{DriveOptions{}};
    LevelState previousState = LevelState::None;
    std::chrono::steady_clock::time_point previousChange;
};

/// With warm pools; it is to stay under 16 ms.
void LevelLoad(benchmark::State& state) {
    CrowdedGame game;
    for (auto _ : state) {
        state.PauseTiming();
        LevelsManager::Instance()->UnloadLevel();
        game.Run("wait 0.05");
        state.ResumeTiming();
        LevelsManager::Instance()->LoadLevelByTitle(GameMode::Draw, title);
    }
}
BENCHMARK(LevelLoad)->Iterations(100)->Unit(benchmark::kMillisecond);

/// The reset before a stroke, when the one before has felled an enemy and broken a crate; it is to stay under 4 ms.
void ResetBeforeStroke(benchmark::State& state) {
    CrowdedGame game;
    const auto stroke = [&game] {
        game.Run("draw -40 -71 -15 -70 10 -72 22 -76");
        game.Run("wait 1");
    };
    stroke();
    for (auto _ : state) {
        stroke();
        state.SetIterationTime(game.lastReset.count());
    }
}
BENCHMARK(ResetBeforeStroke)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The time that this thread has run, which a busy machine does not stretch.
std::chrono::duration<double> ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The worst frame of a chain of blasts among 12 figures and 40 props; it is to stay under 4 ms. The counter
/// `worstCpuMs` is the worst frame in this thread's own time, for machines that other work keeps busy.
void WorstFrameOfBlast(benchmark::State& state) {
    CrowdedGame game("test_targets_blast");
    std::chrono::duration<double> worstCpu{};
    const auto blast = [&game, &worstCpu] {
        game.Run("draw -58 -71 -50 -76 -30 -78");
        std::chrono::duration<double> worst{};
        for (int frame = 0; frame < 150; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const auto startCpu = ThreadTime();
            game.Run("wait 0.016");
            worstCpu = std::max(worstCpu, ThreadTime() - startCpu);
            worst = std::max<std::chrono::duration<double>>(worst, std::chrono::steady_clock::now() - start);
        }
        return worst.count();
    };
    blast();
    worstCpu = {};
    for (auto _ : state) state.SetIterationTime(blast());
    state.counters["worstCpuMs"] = worstCpu.count() * 1000;
}
BENCHMARK(WorstFrameOfBlast)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Inkvale
