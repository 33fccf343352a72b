#include "events/monopoly/RegisterMonopolyTypes.h"

#include "ads/LifecycleAdController.h"
#include "core/keys/PrefsKeys.h"
#include "core/player/CurrencyTypeExtensions.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "events/monopoly/CurrencyAnnouncerSettings.h"
#include "events/monopoly/MonopolyLinks.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "events/monopoly/MonopolySettings.h"
#include "events/monopoly/MonopolyVisualSettings.h"
#include "events/monopoly/ui/UiMonopolyScreen.h"
#include "gameflow/proposal/ProposalEvents.h"

namespace Inkvale {

namespace {

// The hub's event groups come in the order dice board, spin-off, season, league.
constexpr int LinksSectionOrder = 100;

// Roll bones are shown while the board is available; on a level, once it may start or while it runs. Dice that roll
// count as a finger on the screen for the inactivity ad, until the board's controls are back; the board's controller
// is the token.
void Connect(MonopolyProposeController& board) {
    CurrencyTypeExtensions::SetMonopolyGate({
        .shown = [board = &board] { return board->IsMechanicAvailable(); },
        .shownOnLevel =
            [board = &board] {
                return board->IsMechanicAvailable() && (board->IsEnoughLevelsFinished() || board->IsActive());
            },
    });
    UiMonopolyScreen::OnRollsStarted.Add(&board,
                                         [token = &board] { LifecycleAdController::OnHoldChanged.Raise(true, token); });
    UiMonopolyScreen::OnRollsFinished.Add(
        &board, [token = &board] { LifecycleAdController::OnHoldChanged.Raise(false, token); });
}

}  // namespace

void RegisterMonopolyTypes() {
    IngameData::SettingsGroup::AddSection<MonopolyLinks>("monopoly", LinksSectionOrder);
    TypeRegistry::Add<MonopolySettings>("MonopolySettings");
    TypeRegistry::Add<MonopolyVisualSettings>("MonopolyVisualSettings");
    TypeRegistry::Add<CurrencyAnnouncerSettings>("CurrencyAnnouncerSettings");
    ProposalEvents::Register({
        .name = "monopoly",
        .order = 10,
        .make =
            [](const ProposalEventContext& c) {
                return ProposalEvent::Of(Make<MonopolyProposeController>(
                    MonopolyLinks::Get().settings, MonopolyLinks::Get().visualSettings, c.abTestService,
                    c.commonStatisticsService, c.playerStatisticService));
            },
        .nextStartReminderKey = PrefsKeys::Notifications::MonopolyNextLiveOps,
        .finishSoonReminderKey = PrefsKeys::Notifications::MonopolyFinishSoonLiveOps,
        .connect = ProposalEventKind::Connect<MonopolyProposeController>(&Connect),
    });
}

}  // namespace Inkvale
