#pragma once

#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class UiText;

/// A popup with a header, a text and two buttons that both close it.
class OkayScreen final : public AnimatorScreen {
public:
    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::OkayScreen; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    /// A backslash followed by "n" breaks the line.
    void ChangeText(std::string text);
    void ChangeHeader(std::string_view text);

private:
    void Button_OnClick() { Hide(); }

    Ref<UiText> headerTextField;
    Ref<UiText> textField;
    Ref<Button> okayButton;
    Ref<Button> closeButton;
};

}  // namespace Inkvale
