/*
 * Passes a screen's requests to the animator as triggers, and relays the exit of the chest's
 * appearance state to AppearanceExit. The state's behaviour is looked up once in Awake, and the
 * relay is connected only between OnEnable and OnDisable.
 */
#include "uikit/screens/ChestAnimator.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"

namespace Inkvale::UiKit {

void ChestAnimator::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("chestAnimator", chestAnimator);
}

void ChestAnimator::CheckContent() {
    if (!chestAnimator) throw ContentError("a chest needs its \"chestAnimator\"");
}

void ChestAnimator::Awake() {
    // May be null, hence the checks in OnEnable and OnDisable; AppearanceExit is then not called
    // from here.
    appearanceStateBehaviour = chestAnimator->GetBehaviour<ChestStateBehaviour>();
}

void ChestAnimator::OnEnable() {
    Behaviour::OnEnable();
    if (appearanceStateBehaviour) {
        appearanceStateBehaviour->OnExit.AddOnce(this, &ChestAnimator::Behaviour_OnExit);
    }
}

void ChestAnimator::OnDisable() {
    if (appearanceStateBehaviour) appearanceStateBehaviour->OnExit.Remove(this, &ChestAnimator::Behaviour_OnExit);
    Behaviour::OnDisable();
}

void ChestAnimator::Initialize() {
    chestAnimator->SetTrigger(InitializeTrigger);
}

void ChestAnimator::Open() {
    chestAnimator->SetTrigger(OpenTrigger);
}

void ChestAnimator::Behaviour_OnExit() {
    AppearanceExit();
}

}  // namespace Inkvale::UiKit
