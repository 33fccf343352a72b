/*
 * Holds an on or off state, shows the object that belongs to it, and has its group, if any, switch
 * off the toggle that was on before.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace Inkvale {

void Toggle::Fields(FieldVisitor& visit) {
    Selectable::Fields(visit);
    visit("isOn", isOn);
    visit("onLook", onLook);
    visit("offLook", offLook);
    visit("group", group);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(isOn, value) == value) return;
    // Runs with isOn already set, so the group counts this toggle as on. The previous one raises
    // its event before this one does.
    if (isOn && group) group->Choose(*this);
    ShowValue();
    OnValueChanged.Raise(isOn);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (group && group->ActiveToggle() == this) group->active = nullptr;
    group = value;
    if (isOn && group) group->Choose(*this);
}

void Toggle::OnSubmit() {
    // The group's rule binds taps and submits; SetOn(false) from code passes it by.
    const bool mustStayOn = isOn && group && !group->allowsSwitchOff;
    if (CanBeUsed() && !mustStayOn) SetOn(!isOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    // Passing the group it already has registers a toggle that starts switched on.
    SetGroup(group);
    ShowValue();
}

void Toggle::ShowValue() {
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
}

}  // namespace Inkvale
