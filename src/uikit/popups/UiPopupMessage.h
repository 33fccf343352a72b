#pragma once

#include "uikit/items/UiPopup.h"

namespace Inkvale {
class Button;
class TextLabel;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// Shows one text and a button that closes it.
class UiPopupMessage : public UiPopup {
public:
    static constexpr std::string_view DefaultMessage = "Something went wrong!";

    void Fields(FieldVisitor& visit) override;
    /// Throws unless the settings are an `IPopupMessageSettings`.
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    using UiPopup::Hide;
    /// Calls back at once, ahead of the animation.
    virtual void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ContinueButton_OnClick() { Hide(); }

private:
    Ref<Button> continueButton;
    Ref<TextLabel> messageLabel;
    Callback<> onHideCallback;
};

}  // namespace Inkvale::UiKit
