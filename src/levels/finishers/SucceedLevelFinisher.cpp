#include "levels/finishers/SucceedLevelFinisher.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/AudioKeys.h"
#include "core/player/MansionRewardPackSettings.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerMansionData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Log.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/league/LeagueLeaderBoard.h"
#include "gameflow/proposal/league/LeagueProposeController.h"
#include "gameflow/proposal/mansion/MansionProposeController.h"
#include "gameflow/proposal/seasonevent/SeasonEventProposeController.h"
#include "levels/LevelsManager.h"
#include "levels/environment/ILevelEnvironment.h"
#include "levels/environment/LevelContext.h"
#include "levels/environment/LevelProgress.h"
#include "levels/extensions/GameModeExtension.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/SoundManager.h"
#include "ui/seasonevent/UiSeasonEventScreen.h"

namespace Inkvale {

void SucceedLevelFinisher::FinishLevel(Callback<> callback) {
    onFinished = std::move(callback);
    Begin();
}

void SucceedLevelFinisher::ShowResult() {
    if (Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::Result))
        return CustomDebug::Log("Result screen was twice showed");
    FinisherSteps::BeforeResult({this, &SucceedLevelFinisher::OpenResultScreen});
}

void SucceedLevelFinisher::OnScreenHided() {
    // Read before the level goes: the last win of a mode completes it, and the event is then no longer active.
    const bool returnsToMap = FinisherSteps::ShouldReturnToBoltreachMap();
    const bool returnsToMenu = ShouldReturnToMenu();
    // Decided before the level goes, while its points are not yet the player's.
    const bool returnsToSeasonEvent = ShouldReturnToSeasonEventScreen();
    const std::optional<MansionReturn> mansion = FindMansionReturn();
    LeagueProposeController* league = GameServices::Instance()->ProposalService()->LeagueProposeController();
    const bool returnsToLeaderBoard = ShouldReturnToLeagueLeaderBoardScreen(league);
    const bool returnsToMenuForPropose = ShouldReturnToMenuForPropose(league);
    if (SeasonEventProposeController* season =
            GameServices::Instance()->ProposalService()->SeasonEventProposeController();
        season && season->IsActive()) {
        season->ShouldShowLevelFinishAlert =
            season->CanClaimAnyReward(season->LevelReachIndex(), {SeasonEventRewardType::Simple});
    }
    onFinished.Take()();
    Callback<> pending;
    if (returnsToLeaderBoard) {
        pending = [returnsToMap] { OpenLeaderBoard(returnsToMap); };
    } else if (returnsToSeasonEvent) {
        pending = [returnsToMap] { OpenSeasonEventScreen(returnsToMap); };
    } else if (mansion) {
        pending = [found = *mansion] { OpenMansion(found); };
    }
    if (pending) {
        if (!returnsToMenuForPropose) return pending();
        // The menu shows the skulls flying into the league first, and its steps then call for the screen.
        league->AddProposeListener([pending] { RunProposeListener(pending); });
        return FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
    }
    if (returnsToMenu) {
        returnsToMap ? FinisherSteps::OpenBoltreachMap() : FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
    } else {
        FinisherSteps::PlayCurrentLevel(FinisherSteps::LastPlayedMode(), false);
    }
}

bool SucceedLevelFinisher::ShouldReturnToLeagueLeaderBoardScreen(LeagueProposeController* league) {
    return league && league->IsMechanicAvailable() && league->IsActive() && league->LeaderBoard()->CanPropose();
}

bool SucceedLevelFinisher::ShouldReturnToMenuForPropose(LeagueProposeController* league) {
    return league && league->IsMechanicAvailable() && league->SkullsCountCollectOnLastLevel() > 0.0f;
}

void SucceedLevelFinisher::RunProposeListener(Callback<> pending) {
    LeagueProposeController* league = GameServices::Instance()->ProposalService()->LeagueProposeController();
    if (!pending) {
        if (league) league->MarkAsProposed();
        return;
    }
    FromLevelToLevel::PlayTransition([pending] {
        Ui::UiScreenManager::Instance()->HideAll(true);
        LevelsManager::Instance()->UnloadLevel();
        pending();
        if (LeagueProposeController* league = GameServices::Instance()->ProposalService()->LeagueProposeController())
            league->MarkAsProposed();
    });
}

void SucceedLevelFinisher::OpenLeaderBoard(bool returnsToMap) {
    LeagueProposeController* league = GameServices::Instance()->ProposalService()->LeagueProposeController();
    if (league == nullptr) return;
    // Without a map to go back to, the board's own close loads the menu.
    league->ProposeLeaderBoard(returnsToMap ? Callback<>([] { FinisherSteps::OpenBoltreachMap(); }) : nullptr);
}

void SucceedLevelFinisher::OpenResultScreen() {
    Ui::UiScreenManager::Instance()->HideAll(true);
    Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::Result, nullptr, nullptr, nullptr,
                                                {this, &SucceedLevelFinisher::OnScreenHided});
}

void SucceedLevelFinisher::OpenSeasonEventScreen(bool returnsToMap) {
    const Ref<UiSeasonEventScreen> screen =
        Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::SeasonEventScreen).As<UiSeasonEventScreen>();
    // A level of the spin-off goes back to its map, as it would have without the season.
    if (screen) {
        screen->SetCloseCallback([returnsToMap] {
            returnsToMap ? FinisherSteps::OpenBoltreachMap() : FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
        });
    }
    SoundManager::Instance()->PlaySound(AudioKeys::Music::MUSIC_MENU, 1.0f, true);
}

bool SucceedLevelFinisher::ShouldReturnToSeasonEventScreen() {
    const GameServices& services = *GameServices::Instance();
    const SeasonEventProposeController* season = services.ProposalService()->SeasonEventProposeController();
    const LevelContext* context = services.LevelEnvironment()->Context();
    const LevelProgress* progress = services.LevelEnvironment()->Progress();
    if (!season || !season->IsMechanicAvailable() || !season->IsActive() || progress->WasAnotherModeTransition())
        return false;

    const float points = progress->TotalCurrencyPerLevelEnd(CurrencyType::SeasonEventPoints);
    float earned = season->EarnedPoints();
    if (context && GameModeExtension::IsProposalSceneMode(context->sceneMode)) earned -= points;
    switch (services.AbTestService()->CommonData().seasonEventAbSettings.ReturnType) {
        case SeasonEventReturnType::ReturnAfterEveryLevel:
            return (context && context->isEndOfLevel) ||
                   LevelResultExtension::IsLevelOrProposalAccomplished(progress->LevelResultState());
        case SeasonEventReturnType::ReturnIfCanClaimReward:
            return season->CanClaimAnyReward(season->LevelReachIndex(earned + points),
                                             {SeasonEventRewardType::Simple, SeasonEventRewardType::Bonus});
        case SeasonEventReturnType::ReturnWhenRewardReached: return season->IsNextLevelReached(earned, earned + points);
        default: return false;
    }
}

// The first object of an opened room that the player's hammers finish, and that no result has sent them to yet.
std::optional<SucceedLevelFinisher::MansionReturn> SucceedLevelFinisher::FindMansionReturn() {
    IProposalService* proposals = GameServices::Instance()->ProposalService();
    const MansionProposeController* door = proposals ? proposals->MansionProposeController() : nullptr;
    if (door == nullptr || !door->IsMechanicAvailable() || !door->IsEnoughLevelsFinished() || door->CanForcePropose())
        return std::nullopt;
    IPlayerStatisticService& player = *GameServices::Instance()->PlayerStatisticService();
    PlayerMansionData& mansion = *player.PlayerMansionData();
    const MansionRewardPackSettings* settings = IngameData::Settings().mansionRewardPackSettings;
    if (settings == nullptr) {
        Log::Write(LogLevel::Error, "The mansion has no settings");
        return std::nullopt;
    }
    const float hammers = player.CurrencyData()->GetEarnedCurrency(CurrencyType::MansionHammers);
    for (int room = 0; room < PlayerMansionData::MansionRoomsCount; ++room) {
        const PlayerRoomData* record = mansion.FindMansionRoomData(room);
        if (record == nullptr || !record->wasRoomOpened || record->wasRoomCompleted) continue;
        for (const MansionRoomObjectType type : record->GetAvailableObjectsTypes()) {
            const int missing = settings->FindObjectTotalUpgrades(type) - record->FindObjectUpgradesCount(type);
            if (missing >= 1 && !record->WasObjectUpgradeHardEntered(type) && hammers >= static_cast<float>(missing))
                return MansionReturn{room, type};
        }
    }
    return std::nullopt;
}

void SucceedLevelFinisher::OpenMansion(const MansionReturn& found) {
    PlayerMansionData& mansion = *GameServices::Instance()->PlayerStatisticService()->PlayerMansionData();
    if (PlayerRoomData* record = mansion.FindMansionRoomData(found.roomIndex)) {
        record->MarkObjectUpgradeHardEntered(found.objectType);
        mansion.SaveData();
    }
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::Mansion);
    if (auto* entered = dynamic_cast<IMansionEnterScreen*>(screen.Get()))
        entered->MarkHardEnter(found.roomIndex, CurrencyType::MansionHammers);
}

bool SucceedLevelFinisher::ShouldReturnToMenu() {
    const LevelContext* context = GameServices::Instance()->LevelEnvironment()->Context();
    const LevelProgress* progress = GameServices::Instance()->LevelEnvironment()->Progress();
    if (context == nullptr || progress->WasAnotherModeTransition()) return true;

    switch (GameServices::Instance()->AbTestService()->CommonData().menuReturnType) {
        case MenuReturnType::ReturnAfterEveryLevel:
            return context->isEndOfLevel ||
                   LevelResultExtension::IsLevelOrProposalAccomplished(progress->LevelResultState());
        case MenuReturnType::ReturnAfterBoss: return context->isBossLevel;
        case MenuReturnType::ReturnAfterIngameProposal:
            return GameModeExtension::IsProposalSceneMode(context->sceneMode);
        default: return false;
    }
}
}  // namespace Inkvale
