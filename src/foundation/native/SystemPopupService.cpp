/*
 * Passes popup requests on to the static PnSystemPopupManager and holds no state of its own.
 * InitializeService has to run before the others, since the manager raises std::logic_error from
 * each show and hide until it is initialized.
 */
#include "foundation/native/SystemPopupService.h"

#include "foundation/native/PnSystemPopupManager.h"

namespace Inkvale {

void SystemPopupService::InitializeService(IServiceContainer&, Callback<> onCompleteCallback, ErrorCallback) {
    // The manager is started before completion is reported, so whatever onCompleteCallback sets
    // going can already show popups. Nothing here reports a failure, so the error callback stays
    // unnamed.
    PnSystemPopupManager::Initialize();
    onCompleteCallback();
}

void SystemPopupService::ShowPopupWithoutButtons(const Text& title, const Text& message) {
    PnSystemPopupManager::ShowPopupWithoutButtons(title, message);
}

void SystemPopupService::HidePopupWithoutButtons() {
    PnSystemPopupManager::HidePopupWithoutButtons();
}

void SystemPopupService::ShowPopUp(const Text& title, const Text& message, const Text& buttonTitle,
                                   Callback<> callback) {
    // Past the initialization check the manager does nothing with these, so the callback is not
    // run.
    PnSystemPopupManager::ShowPopUp(title, message, buttonTitle, callback);
}

void SystemPopupService::ShowPopUpWithTwoButtons(const Text& title, const Text& message, const Text& firstButtonTitle,
                                                 const Text& secondButtonTitle, Callback<> firstButtonCallback,
                                                 Callback<> secondButtonCallback, bool isVerticalLayout,
                                                 bool isSecondButtonBold) {
    PnSystemPopupManager::ShowPopUpWithTwoButtons(title, message, firstButtonTitle, secondButtonTitle,
                                                  firstButtonCallback, secondButtonCallback, isVerticalLayout,
                                                  isSecondButtonBold);
}

}  // namespace Inkvale
