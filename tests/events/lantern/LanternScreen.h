#pragma once

#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class LanternEvent;
class UiText;

/// The lantern's screen: while the event runs and its lantern is not yet lit, a press on "Light" claims the coins,
/// which are granted once the lantern has lit, or when the screen goes first.
class LanternScreen final : public AnimatorScreen {
public:
    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override;
    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void Refresh();
    void LightButton_OnClick();
    void CloseButton_OnClick() { Hide(); }
    /// Grants the held reward, once.
    void Grant();

    Ref<Button> lightButton;
    Ref<Button> closeButton;
    Ref<UiText> statusText;
    bool isHeld = false;
};

}  // namespace Inkvale
