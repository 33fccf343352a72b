/*
 * Attaches the close and rate buttons to their handlers while the popup is enabled. Both must be
 * assigned, since neither is tested.
 */
#include "uikit/popups/RateUsLightPopupBase.h"

#include "engine/ui/controls/Button.h"

namespace Inkvale::UiKit {

void RateUsLightPopupBase::Fields(FieldVisitor& visit) {
    UiPopup::Fields(visit);
    visit("closeButton", closeButton);
    visit("rateButton", rateButton);
}

void RateUsLightPopupBase::OnEnable() {
    UiPopup::OnEnable();
    closeButton->OnClick.Add(this, &RateUsLightPopupBase::CloseButton_OnClick);
    rateButton->OnClick.Add(this, &RateUsLightPopupBase::RateButton_OnClick);
}

void RateUsLightPopupBase::OnDisable() {
    // Each Add is matched by a Remove, so enabling again does not serve a click twice.
    closeButton->OnClick.Remove(this, &RateUsLightPopupBase::CloseButton_OnClick);
    rateButton->OnClick.Remove(this, &RateUsLightPopupBase::RateButton_OnClick);
    UiPopup::OnDisable();
}

}  // namespace Inkvale::UiKit
