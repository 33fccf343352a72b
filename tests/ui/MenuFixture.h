#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameTest.h"
#include "core/enums/GameMode.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Json.h"
#include "events/EventLookups.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueRewardController.h"
#include "events/league/LeagueUnseenRewards.h"
#include "gameflow/proposal/IProposalService.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/level/rewards/multiple/MultipleRewardScreen.h"

namespace Inkvale {

class IShopService;
class PlayerCurrencyData;
class PlayerData;

/// The whole game, standing in the main menu of a returning player.
class MenuFixture : public GameTest {
protected:
    /// Once its levels are reached the league presses its menu entry, over whatever a test of another feature does:
    /// those leave it out, and the league's own tests take `BootMenuWithLeague`.
    void BootMenu(const std::string& options = {}) {
        Boot("--pref sessions_count=3 --pref ua_ab_test_mechanic_LeagueProposeController=0 " + options);
        Run("until screen MainMenu\nwait 1");
    }

    void BootMenuWithLeague(const std::string& options = {}) {
        Boot("--pref sessions_count=3 " + options);
        PassLeagueEntry();
        Run("until screen MainMenu\nwait 1");
    }

    /// Past its first levels the league presses its menu entry once: its name screen the first time, then its board,
    /// which lead back to the menu.
    void PassLeagueEntry() {
        const LeagueProposeController* league = EventLookups::League(*Game().ProposalService());
        if (league == nullptr || !league->CanForcePropose()) return;
        // Another widget may press itself first; then the league waits for a later menu.
        for (int tick = 0; tick < 40; ++tick) {
            if (Screens().IsScreenActive(ScreenType::LeagueApply) ||
                Screens().IsScreenActive(ScreenType::LeagueLeaderBoard))
                break;
            const auto& screens = Screens().ActiveScreens();
            if (std::ranges::any_of(screens, [](const auto& screen) {
                    return screen && screen->GetScreenType() != ScreenType::MainMenu;
                }))
                return;
            Run("wait 0.1");
        }
        const bool isApplying = Screens().IsScreenActive(ScreenType::LeagueApply);
        if (!isApplying && !Screens().IsScreenActive(ScreenType::LeagueLeaderBoard)) return;
        if (isApplying) Run("until screen LeagueApply\npress ApplyButton");
        Run("until screen LeagueLeaderBoard\npress LeagueLeaderBoard/CloseButton");
    }

    static GameServices& Game() { return *GameServices::Instance(); }
    static LeagueProposeController& League() { return *EventLookups::League(*Game().ProposalService()); }
    static PlayerData& Player() { return *Game().PlayerStatisticService()->PlayerData(); }
    static PlayerCurrencyData& Balances() { return *Game().PlayerStatisticService()->CurrencyData(); }
    static IShopService& Shops() { return *Game().ShopService(); }
    static Ui::UiScreenManager& Screens() { return *Ui::UiScreenManager::Instance(); }

    /// Taps through the pages of the multiple-rewards screen until it has gone.
    void SeeAllRewardPages() {
        driver->WaitUntil(
            [this] {
                if (!Screens().IsScreenActive(ScreenType::MultipleReward)) return true;
                const auto screen = Screens().LoadedScreen<MultipleRewardScreen>(ScreenType::MultipleReward);
                if (screen->CurrentPage() && screen->CurrentPage()->IsSkipArmed()) Run("press ContinueButton");
                Run("wait 0.2");
                return false;
            },
            "the rewards' screen did not go", 60);
    }

    /// Taps through the chests that the skulls have reached, which the menu shows before anything else of the league.
    void SeeTheChests() {
        while (League().RewardClaimController()->UnseenChest()) {
            Run("until screen MultipleReward");
            SeeAllRewardPages();
            Run("wait 0.5");
        }
    }

    static void SetFinishedLevels(int count) {
        Game().CommonStatisticService()->SetLevelsFinishedCount(GameMode::Draw, count);
    }

    /// Whether the list of that name in `state` holds the text.
    bool StateHolds(std::string_view list, std::string_view text) {
        const Json state = Run("state");
        return std::ranges::count(state.At(list).AsArray(), Json(text)) > 0;
    }

    bool Shows(std::string_view text) { return StateHolds("texts", text); }
    bool CanPress(std::string_view button) { return StateHolds("buttons", button); }

    /// The grants since the last look, oldest first, each as `WHAT CLAIM`.
    std::vector<std::string> Grants() {
        std::vector<std::string> grants;
        for (const Json& event : Events()) {
            if (event.At("kind").AsString() == "grant")
                grants.push_back(event.At("name").AsString() + " " + event.At("data").At("claim").AsString());
        }
        return grants;
    }

    /// How many events since the last look hold all of these texts.
    int CountEvents(std::initializer_list<std::string_view> texts) {
        return static_cast<int>(std::ranges::count_if(Events(), [&](const Json& event) {
            const std::string dump = event.Dump();
            return std::ranges::all_of(texts,
                                       [&](std::string_view text) { return dump.find(text) != std::string::npos; });
        }));
    }
};

}  // namespace Inkvale
