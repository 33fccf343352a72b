/*
 * Shows a header and a text in a popup and closes it from either button, as both share one
 * handler. The base class wires the buttons on showing and unwires them on an ordinary hide.
 */
#include "presentation/screens/OkayScreen.h"

#include "engine/base/Fields.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"

namespace Inkvale {

void OkayScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("headerTextField", headerTextField);
    visit("textField", textField);
    visit("okayButton", okayButton);
    visit("closeButton", closeButton);
}

void OkayScreen::InitializeButtons() {
    okayButton->OnClick.Add(this, &OkayScreen::Button_OnClick);
    closeButton->OnClick.Add(this, &OkayScreen::Button_OnClick);
}

void OkayScreen::DeinitializeButtons() {
    okayButton->OnClick.RemoveAll(this);
    closeButton->OnClick.RemoveAll(this);
}

void OkayScreen::ChangeText(std::string text) {
    constexpr std::string_view WrittenBreak = "\\n";
    // The search goes on from the line break just put in, which can't match again, so one pass
    // replaces them all.
    for (auto at = text.find(WrittenBreak); at != std::string::npos; at = text.find(WrittenBreak, at)) {
        text.replace(at, WrittenBreak.size(), "\n");
    }
    textField->SetText(text);
}

void OkayScreen::ChangeHeader(std::string_view text) {
    headerTextField->SetText(text);
}

}  // namespace Inkvale
