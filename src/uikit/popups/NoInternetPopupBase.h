#pragma once

#include "uikit/items/UiPopup.h"

namespace Inkvale {
class Button;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// Says that there is no connection, with a button that closes it.
class NoInternetPopupBase : public UiPopup {
public:
    void Fields(FieldVisitor& visit) override;

    using UiPopup::Initialize;
    /// For whoever showed it, to hear of the retry.
    virtual void Initialize(Callback<> hideCallback) { onHideCallback = std::move(hideCallback); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void RetryButton_OnClick();

private:
    Ref<Button> retryButton;
    Callback<> onHideCallback;
};

}  // namespace Inkvale::UiKit
