/*
 * Holds a button back: it starts disabled under the start animation, and a delayed call to `Show`
 * enables it.
 */
#include "pets/tutorial/screens/TutorialButton.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "foundation/scheduling/Scheduler.h"

namespace Inkvale {

void TutorialButton::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("buttonAnimator", buttonAnimator);
    visit("okButton", okButton);
}

void TutorialButton::Initialize(float enableDelay) {
    okButton->SetEnabled(false);
    buttonAnimator->Play("Start");
    Scheduler::Instance()->CallMethodWithDelay(this, &TutorialButton::Show, enableDelay);
}

void TutorialButton::Deinitialize() {
    // Drops a `Show` that is still waiting, which would otherwise reach the animator and the
    // button after the teardown.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void TutorialButton::Show() {
    buttonAnimator->SetTrigger("Show");
    okButton->SetEnabled(true);
}

}  // namespace Inkvale
