/*
 * Hosts one lesson at a time and turns its end into the end of the tutorial. Initialize stores the
 * callback and starts the behaviour that fits the type. A lesson reports back through
 * CompleteTutorial, which either swaps in the next lesson or runs the callback and hides the
 * screen. A swapped-in lesson shares the stored callback, so that runs once the chain is over.
 */
#include "pets/tutorial/UiPetsChargeTutorialScreen.h"

#include <utility>

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "pets/tutorial/UiPetsChargeTutorialBehaviour.h"
#include "pets/tutorial/UiPetsInvokeTutorialBehaviour.h"
#include "pets/tutorial/UiPetsTrialTutorialBehaviour.h"
#include "pets/ui/IPetLevelScreen.h"
#include "presentation/screens/IUiBehaviour.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void UiPetsChargeTutorialScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("closeButton", closeButton);
    visit("chargeData", chargeData);
    visit("invokeData", invokeData);
    visit("leagueData", leagueData);
    visit("seasonEventData", seasonEventData);
}

void UiPetsChargeTutorialScreen::Initialize(TutorialType type, Callback<> callback) {
    completeTutorialCallback = std::move(callback);
    // Both overlay lessons start hidden; the one that runs switches its own root on in Enable.
    chargeData.root->SetActive(false);
    invokeData.root->SetActive(false);
    InitializeBehaviour(type);
}

void UiPetsChargeTutorialScreen::Deinitialize() {
    DeinitializeBehaviour();
    AnimatorScreen::Deinitialize();
}

void UiPetsChargeTutorialScreen::InitializeButtons() {
    closeButton->OnClick.AddOnce(this, &UiPetsChargeTutorialScreen::CloseButton_OnClick);
    if (currentBehaviour) currentBehaviour->InitializeButtons();
}

void UiPetsChargeTutorialScreen::DeinitializeButtons() {
    closeButton->OnClick.RemoveAll(this);
    if (currentBehaviour) currentBehaviour->DeinitializeButtons();
}

void UiPetsChargeTutorialScreen::CompleteTutorial(TutorialType nextTutorialType) {
    if (nextTutorialType != TutorialType::None) {
        // The old lesson must go before the new one is created, since both live in
        // currentBehaviour.
        DeinitializeBehaviour();
        return InitializeBehaviour(nextTutorialType);
    }

    // The callback runs before the screen is told to hide.
    completeTutorialCallback.Take()();
    Hide();
}

IPetLevelScreen* UiPetsChargeTutorialScreen::FindIngameScreenOrComplete() {
    // The screen is looked up on each call. After a null result the tutorial has already been
    // completed, so the caller only has to stop.
    if (IPetLevelScreen* ingame = IPetLevelScreen::Of(IPetLevelScreen::FindLoaded().Get())) return ingame;

    CustomDebug::Log("IngameScreen is not loaded. Completing tutorial");
    CompleteTutorial();
    return nullptr;
}

std::shared_ptr<IUiBehaviour> UiPetsChargeTutorialScreen::CreateBehaviour(TutorialType type) {
    switch (type) {
        case TutorialType::PetChargePoints: return Make<UiPetsChargeTutorialBehaviour>(chargeData, this);
        case TutorialType::PetInvoke: return Make<UiPetsInvokeTutorialBehaviour>(invokeData, this);
        case TutorialType::PetLeagueTrial: return Make<UiPetsTrialTutorialBehaviour>(leagueData, this);
        case TutorialType::PetSeasonEventTrial: return Make<UiPetsTrialTutorialBehaviour>(seasonEventData, this);
        default: return nullptr;
    }
}

void UiPetsChargeTutorialScreen::InitializeBehaviour(TutorialType type) {
    currentBehaviour = CreateBehaviour(type);
    // A type without a behaviour, such as a menu lesson, still completes the tutorial, so whoever
    // waits for the callback is not left hanging.
    if (!currentBehaviour) {
        CustomDebug::LogFormat("Not implemented logic in {0}", Name());
        return CompleteTutorial();
    }

    // Enable comes last because it can complete the tutorial at once when the in-level screen is
    // not loaded.
    currentBehaviour->InitializeButtons();
    currentBehaviour->Enable();
}

void UiPetsChargeTutorialScreen::DeinitializeBehaviour() {
    // The member is emptied first, so a repeated call finds null and returns. The local pointer
    // keeps the behaviour alive through both calls below.
    const auto behaviour = std::exchange(currentBehaviour, nullptr);
    if (!behaviour) return;
    behaviour->Deinitialize();
    behaviour->DeinitializeButtons();
}

}  // namespace Inkvale
