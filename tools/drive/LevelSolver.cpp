#include "drive/LevelSolver.h"

#include "drive/Driver.h"
#include "drive/LevelWatcher.h"
#include "drive/Pressable.h"
#include "engine/assets/Assets.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/data/LevelHeader.h"
#include "levels/repository/IHeaderLoader.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {
namespace {

constexpr double SecondsToWin = 20;
constexpr double SecondsBetweenTaps = 0.5;
constexpr int MaxTutorialTaps = 60;
/// The shooter's arm needs a moment to come round.
constexpr double SecondsToAim = 0.2;

}  // namespace

LevelSolver::LevelSolver(Driver& driver, const LevelWatcher& watcher)
    : driver(driver), watcher(watcher), random(driver.Options().seed) {}

void LevelSolver::Solve(float jitter) {
    WaitForPlay();
    const std::string title = LevelsManager::Instance()->GetLevel()->HeaderLoader()->LoadedHeader()->title;
    const LevelSolution& solution = Assets::Require<LevelSolution>(LevelSolution::PathOf(title));
    if (solution.steps.empty()) throw std::runtime_error(fmt::format("{} has no solution", title));

    // Anew for each level, so that a failure among many levels shows again when that one is played alone.
    random = RandomGenerator(driver.Options().seed);
    const auto isWon = [this, wins = watcher.Wins()] { return watcher.Wins() > wins; };
    const auto isDecided = [&, losses = watcher.Losses()] { return isWon() || watcher.Losses() > losses; };
    for (const LevelSolution::Step& step : solution.steps) {
        if (!isDecided()) Play(step, jitter);
    }
    driver.WaitUntil(isDecided, fmt::format("{} was not won", title), SecondsToWin);
    if (!isWon()) throw std::runtime_error(fmt::format("{} was lost", title));
}

void LevelSolver::WaitForPlay() {
    const auto isInTutorial = [] {
        return LevelWatcher::CurrentState() != LevelState::None &&
               Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::Tutorial);
    };
    driver.WaitUntil([&] { return isInTutorial() || LevelWatcher::TakesTouches(); }, "no level took touches");
    for (int taps = 0; isInTutorial() && taps < MaxTutorialTaps; ++taps) {
        driver.Wait(SecondsBetweenTaps);
        if (const std::optional<Pressable> ok = Pressable::Find("OkButton")) driver.finger.Tap(ok->screenPoint);
    }
    driver.WaitUntil(LevelWatcher::TakesTouches, "the tutorial did not end");
}

void LevelSolver::Play(const LevelSolution::Step& step, float jitter) {
    if (step.stage) {
        driver.WaitUntil(
            [&] { return LevelStageController::CurrentStageIndex() == *step.stage && LevelWatcher::TakesTouches(); },
            fmt::format("stage {} did not begin", *step.stage));
    }
    driver.Wait(step.wait);
    if (!step.draw.empty()) {
        std::vector<Vector2> points = step.draw;
        for (Vector2& point : points) point += random.InsideUnitCircle() * jitter;
        driver.finger.Draw(points);
    }
    if (step.aim) {
        const Vector2 point = Finger::FromWorld(*step.aim + random.InsideUnitCircle() * jitter);
        driver.finger.Down(point);
        driver.Wait(SecondsToAim);
        driver.finger.Up(point);
    }
}

}  // namespace Inkvale
