#include <array>

#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "drive/Driver.h"
#include "drive/LevelSolver.h"
#include "drive/LevelWatcher.h"
#include "drive/Pressable.h"
#include "drive/commands/Commands.h"
#include "engine/ui/events/EventSystem.h"
#include "events/EventLookups.h"
#include "events/league/LeagueProposeController.h"
#include "gameflow/proposal/IProposalService.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {
namespace {

/// The buttons by which a player who wants nothing but the next level gets on, the first that can be pressed.
/// A free chest comes before the way on, and a free spin before the close button beside it. The force meter's hit
/// comes after its way on, which shows before the next hit, a video, is offered.
constexpr auto waysOn =
    std::to_array<std::string_view>({"FreeChestButton", "NextButton", "HitButton", "SkipSkinButton", "ResumeButton",
                                     "RetryButton", "OkButton", "ApplyButton", "NoThanksButton", "ContinueButton",
                                     "FreeSpinButton", "CloseButton", "BackButton", "ClaimButton", "PlayButton"});

constexpr double secondsBetweenPresses = 0.1;
constexpr double secondsWithoutProgress = 60;

int FinishedLevels() {
    int count = 0;
    for (const GameMode mode : EnumValues<GameMode>())
        count += GameServices::Instance()->CommonStatisticService()->GetLevelsFinishedCount(mode);
    return count;
}

void AddProgress(Json& state) {
    if (!GameServices::IsInstanceExist()) return;
    state["finishedLevels"] = FinishedLevels();
    const PlayerCurrencyData& balances = *GameServices::Instance()->PlayerStatisticService()->CurrencyData();
    for (const CurrencyType type : PlayerCurrencyData::PlayerTypes)
        state["currencies"][EnumName(type)] = balances.GetEarnedCurrency(type);
}

bool IsInLevel() {
    return LevelWatcher::CurrentState() == LevelState::Playing && LevelWatcher::TakesTouches();
}

bool IsInMenu() {
    const std::vector<Ref<AnimatorScreen>>& screens = Ui::UiScreenManager::Instance()->ActiveScreens();
    return screens.size() == 1 && screens.front()->GetScreenType() == ScreenType::MainMenu &&
           screens.front()->IsShown() && EventSystem::Current()->IsEnabled();
}

/// In a level that the game went straight into, its screen's own buttons take touches too.
bool IsLevelScreenShown() {
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->LoadedScreen(ScreenType::Ingame);
    return screen && screen->IsShown() && EventSystem::Current()->IsEnabled();
}

/// The league's skulls of the won level are still to fly into the menu, and its chests may follow them.
bool IsLeagueShowPending() {
    const LeagueProposeController* league = EventLookups::League(*GameServices::Instance()->ProposalService());
    return league != nullptr && league->IsActive() && league->IsInternetAvailable() &&
           league->SkullsCountCollectOnLastLevel() > 0;
}

/// The spin-off map is on top: it is got past by playing its points, never by its back button. After its last point
/// it has no play button, grants its prize by itself and then leaves.
bool IsOnMap() {
    const std::vector<Ref<AnimatorScreen>>& screens = Ui::UiScreenManager::Instance()->ActiveScreens();
    return !screens.empty() && screens.back()->GetScreenType() == ScreenType::BoltreachMap;
}

void PressOn(Driver& driver) {
    const std::optional<Vector2> point = IsOnMap() ? Pressable::PointOf("PlayButton") : Pressable::PointOf(waysOn);
    if (point) driver.finger.Tap(*point);
}

void GetPastScreens(Driver& driver, const std::function<bool()>& hasArrived) {
    for (const double start = driver.Elapsed(); !hasArrived(); driver.Wait(secondsBetweenPresses)) {
        if (driver.Elapsed() - start > secondsWithoutProgress) {
            Json buttons = Json::MakeArray();
            for (const Pressable& pressable : Pressable::FindAll()) buttons.Push(pressable.name);
            throw std::runtime_error(fmt::format("found no way on; these can be pressed: {}", buttons.Dump()));
        }
        PressOn(driver);
    }
}

/// Ends in the menu, or in the next level if the game goes straight there.
void Advance(Driver& driver, LevelSolver& solver, int count) {
    driver.WaitUntil([] { return LevelWatcher::CurrentState() != LevelState::None; }, "the game did not start");
    for (const int goal = FinishedLevels() + count; FinishedLevels() < goal;) {
        GetPastScreens(driver, IsInLevel);
        solver.Solve(0.0f);
        driver.WaitUntil([] { return !IsInLevel(); }, "the won level did not end");
        GetPastScreens(driver, [] { return IsInMenu() || IsInLevel(); });
        if (IsInMenu() && IsLeagueShowPending()) {
            driver.WaitUntil([] { return !IsLeagueShowPending(); }, "the league's skulls did not land");
            driver.Wait(0.2);
            GetPastScreens(driver, [] { return IsInMenu() || IsInLevel(); });
        }
    }
    if (IsInLevel()) driver.WaitUntil(IsLevelScreenShown, "the level's screen did not take input");
}

}  // namespace

void AddAdvanceCommand(Driver& driver) {
    const auto watcher = Make<LevelWatcher>(driver);
    const auto solver = std::make_shared<LevelSolver>(driver, *watcher);
    driver.OnState.Add(AddProgress);
    driver.Add("advance", [&driver, watcher, solver](Words& words) {
        Advance(driver, *solver, static_cast<int>(words.Number()));
        return Json();
    });
}

}  // namespace Inkvale
