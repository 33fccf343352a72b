/*
 * Keeps a proposal button in step with the spin roulette controller. Initialize subscribes one
 * refresh method to three controller events and to language changes, then runs it once, and
 * Deinitialize takes the subscriptions back. The refresh reads its state from the controller each
 * time and remembers nothing between calls, so any event may trigger it in any order. A click goes
 * the other way, to the controller's Propose.
 */
#include "ui/spinroulette/SpinRouletteUiPropose.h"

#include "core/rewards/CommonRewardSettings.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"

namespace Inkvale {

void SpinRouletteUiPropose::Fields(FieldVisitor& visit) {
    UiProposal::Fields(visit);
    visit("interactionButton", interactionButton);
    visit("freeLabel", freeLabel);
    visit("timeRoot", timeRoot);
    visit("timeLabel", timeLabel);
}

void SpinRouletteUiPropose::Initialize() {
    spinRouletteController = GameServices::Instance()->ProposalService()->SpinRouletteController();
    UiProposal::Initialize();
    spinRouletteController->OnRewardRefreshed.Add(this, &SpinRouletteUiPropose::RefreshButtonInteraction);
    spinRouletteController->OnFreeSpinned.Add(this, &SpinRouletteUiPropose::RefreshButtonInteraction);
    spinRouletteController->OnStarted.Add(this, &SpinRouletteUiPropose::RefreshButtonInteraction);
    // The grey wheel's pill is a text of its own, which no term keeps in the current language.
    Localization::OnLanguageChanged.Add(this, &SpinRouletteUiPropose::RefreshButtonInteraction);
    // The events only report later changes, so the first state is set here.
    RefreshButtonInteraction();
}

void SpinRouletteUiPropose::Deinitialize() {
    // The member is empty if Initialize never ran, and then there are no controller subscriptions
    // to remove.
    if (spinRouletteController) {
        spinRouletteController->OnRewardRefreshed.Remove(this, &SpinRouletteUiPropose::RefreshButtonInteraction);
        spinRouletteController->OnFreeSpinned.Remove(this, &SpinRouletteUiPropose::RefreshButtonInteraction);
        spinRouletteController->OnStarted.Remove(this, &SpinRouletteUiPropose::RefreshButtonInteraction);
    }
    Localization::OnLanguageChanged.RemoveAll(this);
    UiProposal::Deinitialize();
}

bool SpinRouletteUiPropose::ShouldShowProposalRoot() const {
    return Controller()->IsMechanicAvailable();
}

// The label and the pill are opposites: the pill shows both while the button is closed and while
// an open one has no free spin. The text is written here only in the closed case, as the level
// after those left: with LevelsToOpen() at 4, the term gets 5.
void SpinRouletteUiPropose::RefreshButtonInteraction() {
    SpinRouletteController* controller = Controller();
    const bool isOpen = controller->IsEnoughLevelsFinished() && controller->IsMechanicAvailable();
    if (interactionButton) interactionButton->SetInteractable(isOpen);
    // A free spin is news only on a wheel that opens; its time counts down to the next one, so it has nothing to
    // say while one waits.
    const bool isFreeWaiting = isOpen && controller->IsFreeSpinAvailable();
    if (freeLabel) freeLabel->SetActive(isFreeWaiting);
    if (timeRoot) timeRoot->SetActive(!isFreeWaiting);
    if (!isOpen && timeLabel)
        timeLabel->SetText(Localization::Translate("loc_level_number", controller->LevelsToOpen() + 1));
}

Inkvale::IProposalController* SpinRouletteUiPropose::IProposalController() const {
    return Controller();
}

PressButtonUtility::Data SpinRouletteUiPropose::PressButtonData() const {
    return IngameData::Settings().commonRewardSettings->liveOpsesButtonPressData;
}

void SpinRouletteUiPropose::OnClickOpenButton(bool) {
    Controller()->Propose();
    SetFadeEnabled(false);
}

// Asks the service while the member is still empty, so the overrides also work before Initialize;
// that result is not stored.
SpinRouletteController* SpinRouletteUiPropose::Controller() const {
    if (spinRouletteController) return spinRouletteController;
    return GameServices::Instance()->ProposalService()->SpinRouletteController();
}

}  // namespace Inkvale
