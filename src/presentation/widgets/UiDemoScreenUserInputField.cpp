/*
 * Wires an input field to two labels for as long as this component lives: one shows the submitted
 * text, the other the name of the event.
 */
#include "presentation/widgets/UiDemoScreenUserInputField.h"

#include "engine/base/Fields.h"
#include "engine/text/UiText.h"
#include "presentation/widgets/UserInputField.h"

namespace Inkvale {

void UiDemoScreenUserInputField::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("userInputField", userInputField);
    visit("result", result);
    visit("eventText", eventText);
}

void UiDemoScreenUserInputField::Awake() {
    userInputField->Initialize();
    userInputField->OnInputSubmited.Add(this, &UiDemoScreenUserInputField::UserInputField_OnInputSubmited);
}

void UiDemoScreenUserInputField::OnDestroy() {
    if (!userInputField) return;
    // Closing the field can submit its text one last time, so this listener is removed only
    // afterwards.
    userInputField->Deinitialize();
    userInputField->OnInputSubmited.RemoveAll(this);
}

void UiDemoScreenUserInputField::UserInputField_OnInputSubmited(const std::string& text) {
    result->SetText(text);
    eventText->SetText("OnInputSubmited");
}

}  // namespace Inkvale
