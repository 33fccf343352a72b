/*
 * Turns a held press into a direction of length 1 at most and moves the handle to match. The
 * stored rest position doubles as the mark of being held: a press sets it, drags need it, and the
 * release clears it and puts the background back.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void Joystick::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("background", background);
    visit("handle", handle);
    visit("isFloating", isFloating);
    visit("deadZone", deadZone);
}

void Joystick::OnPointerDown(const PointerEventData& pointer) {
    // A further press while the stick is held must not overwrite the rest position with a floating
    // one.
    if (restPosition) return;
    restPosition = background->AnchoredPosition();
    if (isFloating) background->SetPosition(pointer.WorldPosition());
    OnDrag(pointer);
    OnPressed.Raise();
}

void Joystick::OnDrag(const PointerEventData& pointer) {
    if (!restPosition) return;
    const Rect rect = background->GetRect();
    const Vector2 radius = rect.Size() / 2.0f;
    // With a radius of 50, a finger 30 right of the centre gives 0.6, and one 80 away gives 1.
    const Vector2 tilt = ClampLength((pointer.LocalPosition(*background) - rect.Center()) / radius, 1.0f);
    direction = glm::length(tilt) > deadZone ? tilt : Vector2();
    handle->SetAnchoredPosition(direction * radius);
}

void Joystick::Release() {
    if (!restPosition) return;
    const Vector2 rest = *restPosition;
    restPosition.reset();
    background->SetAnchoredPosition(rest);
    direction = {};
    handle->SetAnchoredPosition({});
    OnReleased.Raise();
}

}  // namespace Inkvale
