/*
 * Plays a button press in code, from the animation triggers to the click itself. PressRoutine
 * switches UI input off, runs TapRoutine for the timed look of the tap, and then raises the click.
 * The two immediate methods work instead on the button that the event system has selected.
 */
#include "core/utils/PressButtonUtility.h"

#include "core/input/EventSystemController.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Inkvale {

namespace {

bool IsSelected(const Button* button) {
    return EventSystemController::CurrentSelectedSceneObject() == button->sceneObject;
}

}  // namespace

void PressButtonUtility::Data::Fields(FieldVisitor& visit) {
    visit("beginInteractibleDelay", beginInteractibleDelay);
    visit("tapDelay", tapDelay);
    visit("tapDuration", tapDuration);
    visit("afterTapDelay", afterTapDelay);
}

void PressButtonUtility::ImmitateButtonUp(Button* button, const PointerEventData& pointer) {
    if (!IsSelected(button)) return;
    // Cleared before the handlers run, so a repeated call stops at the check above.
    EventSystemController::SetSelectedSceneObject(nullptr);
    button->OnPointerExit(pointer);
    button->OnPointerUp(pointer);
    button->OnDeselect();
}

void PressButtonUtility::ImmitateButtonClick(Button* button, const PointerEventData& pointer) {
    if (!IsSelected(button)) return;
    button->OnClick.Raise();
    ImmitateButtonUp(button, pointer);
    // A click handler may have selected something else, in which case ImmitateButtonUp returns
    // early; this clears the selection either way.
    EventSystemController::SetSelectedSceneObject(nullptr);
}

Routine PressButtonUtility::PressRoutine(Ref<Button> target, Data data, Callback<> onPress) {
    EventSystemController::SetSystemEnabled(false, target);
    co_await TapRoutine(target, data, std::move(onPress));
    if (!target) co_return;
    // Raised before input is switched on again, so the click handlers still run with it off.
    target->OnClick.Raise();
    EventSystemController::SetSystemEnabled(true, target);
}

Routine PressButtonUtility::TapRoutine(Ref<Button> target, Data data, Callback<> onPress) {
    // Looks the animator up at each call, and a button without one just skips the animation. The
    // captured references stay valid across the waits because the parameters live in the routine's
    // own frame.
    const auto trigger = [&](const std::string& name) {
        if (const Ref<Animator> animator = target->GetComponent<Animator>()) animator->SetTrigger(name);
    };
    co_await Wait::Seconds(data.tapDelay);
    if (!target) co_return;
    onPress();
    trigger(target->animationTriggers.pressed);
    co_await Wait::Seconds(data.tapDuration);
    // The button may be destroyed during a wait, so it is checked again before its next use.
    if (!target) co_return;
    trigger(target->animationTriggers.highlighted);
    trigger(target->animationTriggers.normal);
    co_await Wait::Seconds(data.afterTapDelay);
}

}  // namespace Inkvale
