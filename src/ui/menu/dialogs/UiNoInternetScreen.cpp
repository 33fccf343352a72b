/*
 * Ties the retry button to closing the screen.
 */
#include "ui/menu/dialogs/UiNoInternetScreen.h"

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Inkvale {

void UiNoInternetScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("retryButton", retryButton);
}

void UiNoInternetScreen::InitializeButtons() {
    retryButton->OnClick.Add(this, &UiNoInternetScreen::RetryButton_OnClick);
}

// Removes what InitializeButtons added, so that a later round of the pair does not leave two
// handlers on the button.
void UiNoInternetScreen::DeinitializeButtons() {
    retryButton->OnClick.RemoveAll(this);
}

}  // namespace Inkvale
