/*
 * Connects the main menu's mansion button to the mansion's proposal controller. Initialize picks
 * the look of the button from the controller's availability, while a press either opens the
 * mansion, with extra steps when it is forced, or shows the popup about missing levels. The
 * controller is looked up through the proposal service at each use and is not stored.
 */
#include "events/mansion/ui/UiMansionPropose.h"

#include "core/player/PlayerCurrencyData.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "events/EventLookups.h"
#include "events/mansion/MansionProposeController.h"
#include "gameflow/proposal/IProposalService.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void UiMansionPropose::Fields(FieldVisitor& visit) {
    UiProposal::Fields(visit);
    visit("unavailableButton", unavailableButton);
    visit("availableVisualButtonRoot", availableVisualButtonRoot);
    visit("unavailableVisualButtonRoot", unavailableVisualButtonRoot);
}

Inkvale::IProposalController* UiMansionPropose::IProposalController() const {
    return EventLookups::Mansion(*GameServices::Instance()->ProposalService());
}

PressButtonUtility::Data UiMansionPropose::PressButtonData() const {
    return IngameData::Settings().commonRewardSettings->liveOpsesButtonPressData;
}

void UiMansionPropose::Initialize() {
    UiProposal::Initialize();
    // Availability is read once here, so the two looks change only when Initialize runs again.
    // They are set to opposite states, and either root may be absent.
    const bool isAvailable = IProposalController()->IsMechanicAvailable();
    if (availableVisualButtonRoot) availableVisualButtonRoot->SetActive(isAvailable);
    if (unavailableVisualButtonRoot) unavailableVisualButtonRoot->SetActive(!isAvailable);
}

void UiMansionPropose::OnClickOpenButton(bool isForcePropose) {
    PlayerCurrencyData& balances = *GameServices::Instance()->PlayerStatisticService()->CurrencyData();
    // The mansion is proposed so once, and gives a hammer for the tutorial's first upgrade.
    if (isForcePropose && balances.GetEarnedCurrency(CurrencyType::MansionHammers) <= 0.0f) {
        // The claim object lives until the end of this block, so it is in place while the hammer
        // is added.
        const Journal::Claim claim(Journal::IsOpen() ? "mansion:first_hammer" : "");
        balances.AddCurrency(CurrencyType::MansionHammers, 1.0f);
    }
    auto* controller = EventLookups::Mansion(*GameServices::Instance()->ProposalService());
    if (!isForcePropose) return controller->Propose();
    // The hammer has been added by this point, before the mansion is proposed. The callback then
    // marks the entry as a tutorial one, which an ordinary press skips.
    controller->Propose([](IMansionEnterScreen* mansion) { mansion->MarkTutorialMenuEnter(); });
}

void UiMansionPropose::OnClickNotEnoughLevelsFinished() {
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::MansionMenu);
}

}  // namespace Inkvale
