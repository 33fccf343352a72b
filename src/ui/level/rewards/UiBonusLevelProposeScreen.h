#pragma once

#include "core/enums/ScreenType.h"
#include "foundation/data/AdActionResultType.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class RewardedVideoButton;

/// Asks whether to play a bonus level. Whoever opens it reads `WasProposeAccepted` once it has hidden.
class UiBonusLevelProposeScreen final : public AnimatorScreen {
public:
    using AnimatorScreen::Show;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::BonusLevelPropose; }

    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    /// Each show starts with the offer not taken, and with only the free way in.
    void Show() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    bool WasProposeAccepted() const { return wasProposeAccepted; }

private:
    void Accept();
    void GoAdsButton_OnVideoShowEnded(AdActionResultType result);
    void CloseButton_OnClick() { Hide(); }

    Ref<RewardedVideoButton> goAdsButton;
    Ref<Button> goFreeButton;
    Ref<Button> closeButton;
    bool wasProposeAccepted = false;
};

}  // namespace Inkvale
