/*
 * Decides whether the player may enter the mansion and leads them in. The answers are worked out
 * afresh at each call from the A/B data, the statistics and the stored preferences, so nothing
 * here needs refreshing. Propose is the entrance: too few finished levels lead to the menu popup,
 * otherwise a transition runs and ShowMansion swaps the main menu and the level for the mansion.
 */
#include "events/mansion/MansionProposeController.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerMansionData.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/ClassWide.h"
#include "events/EventLookups.h"
#include "events/mansion/MansionRewardController.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/IProposalService.h"
#include "levels/LevelsManager.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

namespace {

// UaAbTestMechanic hands this member out by reference, so a caller works on the switch itself and
// not on a copy.
struct Switch {
    CommonMechanicAvailability mechanic{PrefsKeys::Dev::DevMansionEnabled};
};

const AbTestData& Ab() {
    return GameServices::Instance()->AbTestService()->CommonData();
}

}  // namespace

CommonMechanicAvailability& MansionProposeController::UaAbTestMechanic() {
    return ClassWide<Switch>().mechanic;
}

bool MansionProposeController::IsMechanicAvailable() const {
    return UaAbTestMechanic().Decide(Ab().isMansionAvailable);
}

bool MansionProposeController::IsEnoughLevelsFinished() const {
    // The limit itself counts as enough: with a minimum of 10, the tenth finished level opens the
    // door.
    return GameServices::Instance()->CommonStatisticService()->LevelsFinishedCount() >= Ab().minLevelForMansion;
}

bool MansionProposeController::WasFirstLiveOpsStarted() const {
    // The presence of the key is what counts, not its value, so even a stored false would mean
    // that the visit has taken place.
    return CustomPreferenceStore::HasKey(PrefsKeys::Tutorial::MansionForceShow);
}

// Stays true from the moment enough levels are finished until MarkForceProposed stores its key, so
// whoever makes the forced visit has to call that.
bool MansionProposeController::CanForcePropose() const {
    return IsMechanicAvailable() && !WasFirstLiveOpsStarted() && IsEnoughLevelsFinished();
}

void MansionProposeController::MarkForceProposed() {
    CustomPreferenceStore::SetBool(PrefsKeys::Tutorial::MansionForceShow, true);
}

// A room waits to be collected once its period is over; the timers are not watched while no mansion screen is open,
// so a period that ran out meanwhile is told by its time as well as by its state.
bool MansionProposeController::ShouldShowAlert() const {
    if (!IsMechanicAvailable() || !IsEnoughLevelsFinished()) return false;
    IPlayerStatisticService& player = *GameServices::Instance()->PlayerStatisticService();
    PlayerMansionData& mansion = *player.PlayerMansionData();
    const Inkvale::MansionRewardController* income =
        EventLookups::MansionIncome(*GameServices::Instance()->ProposalService());
    // Any hammers at all will do for the alert. MansionFinishRoute is stricter and wants enough to
    // finish an object.
    const bool hasHammers = player.CurrencyData()->GetEarnedCurrency(CurrencyType::MansionHammers) > 0.0f;
    for (int room = 0; room < PlayerMansionData::MansionRoomsCount; ++room) {
        const bool isCompleted = mansion.WasRoomCompleted(room);
        // A completed room whose income is not running calls for attention, whether its period has
        // run out or none was started.
        if (isCompleted && income != nullptr && !income->IsIncomeRunning(room)) return true;
        if (hasHammers && mansion.WasRoomOpened(room) && !isCompleted) return true;
    }
    return false;
}

void MansionProposeController::Propose(std::function<void(IMansionEnterScreen*)> onShow) {
    if (!IsEnoughLevelsFinished()) {
        Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::MansionMenu);
        return;
    }
    // The callback is moved into the transition's own, because it is needed after Propose has
    // returned.
    FromLevelToLevel::PlayTransition({this, [this, onShow = std::move(onShow)] { ShowMansion(onShow); }});
}

void MansionProposeController::ShowMansion(const std::function<void(IMansionEnterScreen*)>& onShow) {
    Ui::UiScreenManager& screens = *Ui::UiScreenManager::Instance();
    screens.HideScreenImmediately(ScreenType::MainMenu);
    LevelsManager::Instance()->UnloadLevel();
    auto* mansion = dynamic_cast<IMansionEnterScreen*>(screens.ForceShowScreen(ScreenType::Mansion).Get());
    // When no mansion screen comes up, `onShow` is not called. The popup path of Propose does not
    // call it either.
    if (mansion == nullptr) return;
    // Comes before `onShow`, because that callback may mark the tutorial visit, which has to
    // follow the menu mark.
    mansion->MarkMenuEnter();
    if (onShow) onShow(mansion);
}

}  // namespace Inkvale
