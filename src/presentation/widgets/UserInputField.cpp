#include "presentation/widgets/UserInputField.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

namespace Inkvale {

void UserInputField::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("root", root);
    visit("inputField", inputField);
    visit("errorMessageText", errorMessageText);
    visit("submitButton", submitButton);
}

void UserInputField::Initialize() {
    inputField->OnFocused.Add(this, &UserInputField::InputField_OnFocused);
    inputField->OnSubmitted.Add(this, &UserInputField::Submit);
    if (submitButton) submitButton->OnClick.Add(this, &UserInputField::SubmitButton_OnClick);
    ShowError("");
}

void UserInputField::Deinitialize() {
    // A field whose screen closes while it is being edited submits what it shows, to listeners that are still there.
    inputField->Leave();
    inputField->OnFocused.RemoveAll(this);
    inputField->OnSubmitted.RemoveAll(this);
    if (submitButton) submitButton->OnClick.RemoveAll(this);
}

void UserInputField::SetText(std::string_view text) {
    inputField->SetText(text);
}

void UserInputField::SetSubmitText(std::string_view text) {
    SetText(text);
    Submit();
}

void UserInputField::SetRootEnabled(bool isEnabled) {
    root->SetActive(isEnabled);
}

void UserInputField::InputField_OnFocused(const std::string& text) {
    ShowError("");
    startSelectedText = text;
}

void UserInputField::SubmitButton_OnClick() {
    // The press on the button took the focus from the field, which submitted then.
    if (lastSubmitted != inputField->Text()) Submit();
}

void UserInputField::Submit() {
    // Only an empty text is refused. Blanks pass, as they are: what the submission stands for is the listener's to
    // decide, and a name of blanks is stored as no name.
    const std::string text = inputField->Text();
    if (text.empty()) {
        ShowError(Localization::Translate("loc_field_empty"));
        return SetText(startSelectedText);
    }
    ShowError("");
    lastSubmitted = text;
    OnInputSubmited.Raise(text);
}

void UserInputField::ShowError(std::string_view message) {
    if (errorMessageText) errorMessageText->SetText(message);
}

}  // namespace Inkvale
