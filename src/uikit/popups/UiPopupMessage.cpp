/*
 * Runs a popup with one text, which reports its closing through a callback taken from its
 * settings. Initialize must come before Hide, since it stores that callback; the continue button
 * is heard while the popup is enabled.
 */
#include "uikit/popups/UiPopupMessage.h"

#include "engine/text/TextLabel.h"
#include "engine/ui/controls/Button.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/popups/IPopupMessageSettings.h"

namespace Inkvale::UiKit {

void UiPopupMessage::Fields(FieldVisitor& visit) {
    UiPopup::Fields(visit);
    visit("continueButton", continueButton);
    visit("messageLabel", messageLabel);
}

void UiPopupMessage::Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) {
    UiPopup::Initialize(settings, stateEvents);
    const auto* message = dynamic_cast<const IPopupMessageSettings*>(settings);
    if (message == nullptr) throw std::invalid_argument("The message popup needs an IPopupMessageSettings");
    onHideCallback = message->HideCallback();
    // The default stands in for a missing message; a message that is present but empty is shown as
    // it is.
    messageLabel->SetText(message->Message().value_or(std::string(DefaultMessage)));
}

// The manager is asked to hide the popup by its type before the callback runs.
void UiPopupMessage::Hide() {
    UiManager()->Hide(ItemType().type);
    onHideCallback();
}

void UiPopupMessage::OnEnable() {
    UiPopup::OnEnable();
    continueButton->OnClick.Add(this, &UiPopupMessage::ContinueButton_OnClick);
}

void UiPopupMessage::OnDisable() {
    UiPopup::OnDisable();
    continueButton->OnClick.Remove(this, &UiPopupMessage::ContinueButton_OnClick);
}

}  // namespace Inkvale::UiKit
