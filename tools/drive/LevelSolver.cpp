#include "drive/LevelSolver.h"

#include <array>

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "drive/Driver.h"
#include "drive/LevelWatcher.h"
#include "drive/Pressable.h"
#include "engine/assets/Assets.h"
#include "engine/render/Screen.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/data/LevelHeader.h"
#include "levels/extensions/LevelTargetTypeExtension.h"
#include "levels/repository/IHeaderLoader.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/service/PetsInvokeController.h"
#include "presentation/screens/UiScreenManager.h"
#include "shooting/shooter/Shooter.h"
#include "targets/LevelTarget.h"

namespace Inkvale {
namespace {

constexpr double SecondsToWin = 20;
constexpr double SecondsBetweenTaps = 0.5;
constexpr int MaxTutorialTaps = 60;
/// The shooter's arm needs a moment to come round.
constexpr double SecondsToAim = 0.2;
/// The pet hovers once it is this near its target, in world units.
constexpr float PetHoverDistance = 24;
/// Of the stick, as a share of the screen's width.
constexpr float StickTravel = 0.1f;

/// A bonus stage is ready once its crates have slowed down, or stand still after a drawing that was let go of
/// without a shot: they then wait for the next one. While a shot flies they stand still too, and are not ready.
bool IsStageReady(int stage) {
    const ILevelControllerService& controllers = *GameServices::Instance()->LevelControllerService();
    const BonusLevelController& bonus = *controllers.BonusLevelController();
    if (!bonus.IsEnabled()) return LevelStageController::CurrentStageIndex() == stage;
    const float timeScale = bonus.CustomTimeScale();
    const bool isLetGo = timeScale == 0 && !controllers.Projectile()->IsAnyActiveProjectileExists();
    return bonus.CurrentStageIndex() == stage &&
           (isLetGo || Approximately(timeScale, IngameData::Settings().bonusLevelSettings->minTimeScale));
}

/// From the called pet to the first enemy that still stands; zero without either.
Vector2 WayToEnemy() {
    const auto& pets = GameServices::Instance()->PetsService()->InvokeController()->CreatedPetsOnLevel();
    if (pets.empty() || !pets.front()->CurrentSkinLink()) return {};
    for (const LevelTarget* target : GameServices::Instance()->LevelControllerService()->Target()->GetTargets()) {
        if (LevelTargetTypeExtension::IsEnemy(target->Type()) && !target->IsHitted())
            return Vector2(target->CenterPosition()) - pets.front()->CurrentSkinLink()->CurrentPosition();
    }
    return {};
}

}  // namespace

LevelSolver::LevelSolver(Driver& driver, const LevelWatcher& watcher)
    : driver(driver), watcher(watcher), random(driver.Options().seed) {}

bool LevelSolver::HasSolution() {
    const std::string& title = LevelsManager::Instance()->GetLevel()->HeaderLoader()->LoadedHeader()->title;
    const Ref<LevelSolution> solution = Assets::Find<LevelSolution>(LevelSolution::PathOf(title));
    return solution && !solution->steps.empty();
}

void LevelSolver::Solve(float jitter) {
    WaitForPlay();
    const std::string title = LevelsManager::Instance()->GetLevel()->HeaderLoader()->LoadedHeader()->title;
    const LevelSolution& solution = Assets::Require<LevelSolution>(LevelSolution::PathOf(title));
    if (solution.steps.empty()) throw NotWon(fmt::format("{} has no solution", title));

    // Anew for each level, so that a failure among many levels shows again when that one is played alone.
    random = RandomGenerator(driver.Options().seed);
    const auto isWon = [this, wins = watcher.Wins()] { return watcher.Wins() > wins; };
    const auto isDecided = [&, losses = watcher.Losses()] { return isWon() || watcher.Losses() > losses; };
    if (GameServices::Instance()->PetsService()->InvokeController()->WasPetInvoked()) SteerPet(isDecided);
    for (const LevelSolution::Step& step : solution.steps) {
        if (!isDecided()) Play(step, jitter);
    }
    driver.WaitUntil(isDecided, fmt::format("{} was not won", title), SecondsToWin);
    if (!isWon()) throw NotWon(fmt::format("{} was lost", title));
}

bool LevelSolver::AimStraight() {
    WaitForPlay();
    const auto isWon = [this, wins = watcher.Wins()] { return watcher.Wins() > wins; };
    const auto isDecided = [&, losses = watcher.Losses()] { return isWon() || watcher.Losses() > losses; };
    const ILevelControllerService& controllers = *GameServices::Instance()->LevelControllerService();
    const auto nearestEnemy = [&]() -> std::optional<Vector2> {
        const auto& shooters = controllers.Target()->GetShooters();
        if (shooters.empty()) return std::nullopt;
        const Vector2 from = shooters.front()->CenterPosition();
        std::optional<Vector2> nearest;
        for (const LevelTarget* target : controllers.Target()->GetTargets()) {
            if (!LevelTargetTypeExtension::IsEnemy(target->Type()) || target->IsHitted()) continue;
            const Vector2 at = target->CenterPosition();
            if (!nearest || glm::distance(at, from) < glm::distance(*nearest, from)) nearest = at;
        }
        return nearest;
    };
    for (const double start = driver.Elapsed(); !isDecided() && driver.Elapsed() - start < SecondsToWin;) {
        driver.WaitUntil([&] { return isDecided() || LevelWatcher::TakesTouches(); }, "the level took no touches",
                         SecondsToWin);
        const auto& shooters = controllers.Target()->GetShooters();
        const std::optional<Vector2> enemy = nearestEnemy();
        if (isDecided() || !enemy || shooters.empty() || shooters.front()->ProjectilesCount() <= 0) break;
        const Vector2 point = glm::clamp(Finger::FromWorld(*enemy), Vector2(0), Screen::Size());
        driver.finger.Down(point);
        driver.Wait(SecondsToAim);
        driver.finger.Up(point);
        // A gravity gun holds what it caught until the next shot throws it, so a shot may not end by itself.
        driver.Wait(1.0);
        for (const double shot = driver.Elapsed();
             !isDecided() && controllers.Projectile()->IsAnyActiveProjectileExists() && driver.Elapsed() - shot < 4;)
            driver.Wait(0.1);
        driver.Wait(1.5);
    }
    // Out of shots with enemies standing, a level may also just stay as it is.
    for (const double start = driver.Elapsed(); !isDecided() && driver.Elapsed() - start < SecondsToWin;)
        driver.Wait(0.1);
    return isWon();
}

void LevelSolver::WaitForPlay() {
    const auto isInTutorial = [] {
        return LevelWatcher::CurrentState() != LevelState::None &&
               Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::Tutorial);
    };
    const auto isInPetLesson = [] {
        const auto screens = Ui::UiScreenManager::InstanceIfExist();
        return screens && screens->IsScreenActive(ScreenType::PetsChargeTutorial);
    };
    driver.WaitUntil([&] { return isInTutorial() || isInPetLesson() || LevelWatcher::TakesTouches(); },
                     "no level took touches");
    for (int taps = 0; isInPetLesson() && taps < MaxTutorialTaps; ++taps) ClosePetLesson();
    for (int taps = 0; isInTutorial() && taps < MaxTutorialTaps; ++taps) {
        driver.Wait(SecondsBetweenTaps);
        if (const std::optional<Vector2> ok = Pressable::PointOf("OkButton")) driver.finger.Tap(*ok);
    }
    driver.WaitUntil(LevelWatcher::TakesTouches, "the tutorial did not end");
}

void LevelSolver::ClosePetLesson() {
    driver.Wait(SecondsBetweenTaps);
    constexpr std::array<std::string_view, 2> ways{"OkButton", "NoThanksButton"};
    if (const std::optional<Vector2> point = Pressable::PointOf(ways)) driver.finger.Tap(*point);
}

void LevelSolver::SteerPet(const std::function<bool()>& isDecided) {
    driver.Wait(IngameData::Settings().pets.levelSettings->invokeAnimation.Time() + SecondsToAim);
    const Vector2 size = Screen::Size();
    const Vector2 center(size.x / 2, size.y / 4);
    driver.finger.Down(center);
    for (const double start = driver.Elapsed(); !isDecided() && driver.Elapsed() - start < SecondsToWin;) {
        const Vector2 way = WayToEnemy();
        driver.finger.Move(glm::length(way) < PetHoverDistance ? center
                                                               : center + Normalized(way) * size.x * StickTravel);
    }
    driver.finger.Up(driver.finger.Position());
}

void LevelSolver::Play(const LevelSolution::Step& step, float jitter) {
    if (step.stage) {
        driver.WaitUntil([&] { return IsStageReady(*step.stage) && LevelWatcher::TakesTouches(); },
                         fmt::format("stage {} did not begin", *step.stage));
    }
    driver.Wait(step.wait);
    // A point that a shaking hand, or a narrower screen, puts beyond the edge is drawn at the edge, as a finger would.
    const auto onScreen = [&](Vector2 worldPoint) {
        return glm::clamp(Finger::FromWorld(worldPoint + random.InsideUnitCircle() * jitter), Vector2(0),
                          Screen::Size());
    };
    // An ad takes the finger that it covers, as one that a return from the background brings a frame later does:
    // the player waits for the level and makes the stroke again.
    for (int covered = -1; covered != watcher.CoveredTouches();) {
        driver.WaitUntil([] { return !LevelWatcher::IsCovered(); }, "the ad did not end");
        covered = watcher.CoveredTouches();
        if (!step.draw.empty()) {
            std::vector<Vector2> points;
            std::ranges::transform(step.draw, std::back_inserter(points), onScreen);
            driver.finger.Stroke(points);
        }
        if (step.aim) {
            const Vector2 point = onScreen(*step.aim);
            driver.finger.Down(point);
            driver.Wait(SecondsToAim);
            driver.finger.Up(point);
        }
    }
}

}  // namespace Inkvale
