/*
 * Turns clicks on a set of buttons into corners: enabling adds a listener to each button that
 * raises ButtonClicked, and disabling removes them.
 */
#include "presentation/debug/TouchSequenceView.h"

#include "presentation/debug/ImageAnimator.h"
#include "presentation/debug/TouchSequenceButton.h"

namespace Inkvale {

void TouchSequenceView::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("buttons", buttons);
}

void TouchSequenceView::SetInteractable(bool value) {
    for (const TouchSequenceButton* each : buttons) each->button->SetInteractable(value);
}

void TouchSequenceView::Blink() {
    for (const TouchSequenceButton* each : buttons) each->GetComponent<ImageAnimator>()->Fade();
}

void TouchSequenceView::OnEnable() {
    // Every enabling blocks the buttons again, so SetInteractable(true) has to come after it.
    SetInteractable(false);
    for (const TouchSequenceButton* each : buttons) {
        // The corner is copied here, so a later change to it counts from the next enabling.
        each->button->OnClick.Add(this, [this, corner = each->corner] { ButtonClicked.Raise(corner); });
    }
}

void TouchSequenceView::OnDisable() {
    for (const TouchSequenceButton* each : buttons) {
        if (each != nullptr) each->button->OnClick.RemoveAll(this);
    }
}

}  // namespace Inkvale
