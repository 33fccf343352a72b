#pragma once

#include "core/enums/ScreenType.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;

/// Says that the network is missing. Its button only closes it: the player repeats what they were doing.
class UiNoInternetScreen final : public AnimatorScreen {
public:
    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::NoInternet; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void RetryButton_OnClick() { Hide(); }

    Ref<Button> retryButton;
};

}  // namespace Inkvale
