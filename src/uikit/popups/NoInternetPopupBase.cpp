/*
 * Ties the retry button to the popup while it is enabled; retryButton must be assigned, as it is
 * used without a test.
 */
#include "uikit/popups/NoInternetPopupBase.h"

#include "engine/ui/controls/Button.h"
#include "uikit/managers/IUiManager.h"

namespace Inkvale::UiKit {

void NoInternetPopupBase::Fields(FieldVisitor& visit) {
    UiPopup::Fields(visit);
    visit("retryButton", retryButton);
}

void NoInternetPopupBase::OnEnable() {
    UiPopup::OnEnable();
    retryButton->OnClick.Add(this, &NoInternetPopupBase::RetryButton_OnClick);
}

void NoInternetPopupBase::OnDisable() {
    retryButton->OnClick.Remove(this, &NoInternetPopupBase::RetryButton_OnClick);
    UiPopup::OnDisable();
}

void NoInternetPopupBase::RetryButton_OnClick() {
    // The hide is requested first, so the callback runs with the popup already told to close.
    UiManager()->Hide(ItemType().type);
    onHideCallback();
}

}  // namespace Inkvale::UiKit
