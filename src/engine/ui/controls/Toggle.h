#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Inkvale {

class ToggleGroup;

/// A control that a tap switches on and off.
class Toggle final : public Selectable, public ISubmitHandler {
public:
    void Fields(FieldVisitor& visit) override;

    bool IsOn() const { return isOn; }
    /// Switching it on switches the others of its group off first.
    void SetOn(bool value);
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(const PointerEventData& pointer) override { OnSubmit(); }
    void OnSubmit() override;

    Event<bool> OnValueChanged;
    /// Active while it is on, and while it is off. Either may be unset.
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;

private:
    void Awake() override;
    void ShowValue();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

}  // namespace Inkvale
