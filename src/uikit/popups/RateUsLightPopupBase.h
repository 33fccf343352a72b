#pragma once

#include "uikit/items/UiPopup.h"

namespace Inkvale {
class Button;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// The base of a popup with a rate button and a close button; what they do is left to the subclass.
class RateUsLightPopupBase : public UiPopup {
public:
    void Fields(FieldVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void RateButton_OnClick() {}
    virtual void CloseButton_OnClick() {}

private:
    Ref<Button> closeButton;
    Ref<Button> rateButton;
};

}  // namespace Inkvale::UiKit
