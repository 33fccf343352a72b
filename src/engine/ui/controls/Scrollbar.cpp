/*
 * Turns presses and drags on a track into a value from 0 to 1 and keeps the handle's anchors in
 * step with it; input goes through SetValue, which raises the event on a change.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void Scrollbar::Fields(FieldVisitor& visit) {
    TrackControl::Fields(visit);
    visit("value", value);
    visit("size", size);
    visit("handle", handle);
}

void Scrollbar::SetValue(float newValue) {
    const float before = value;
    Show(newValue, size);
    if (value != before) OnValueChanged.Raise(value);
}

void Scrollbar::Show(float newValue, float newSize) {
    value = Clamp01(newValue);
    size = Clamp01(newSize);
    Span(handle, HandleStart(), HandleStart() + size);
}

void Scrollbar::OnPointerDown(const PointerEventData& pointer) {
    TrackControl::OnPointerDown(pointer);
    grip = TrackPosition(pointer, handle) - HandleStart();
    // With size 0.2 and value 0.5 the handle spans 0.4 to 0.6. A press at 0.45 keeps a grip of
    // 0.05; one at 0.9 takes a grip of 0.1, and the value becomes (0.9 - 0.1) / 0.8 = 1.
    if (grip >= 0.0f && grip <= size) return;
    grip = size / 2;
    OnDrag(pointer);
}

void Scrollbar::OnDrag(const PointerEventData& pointer) {
    // A handle as long as the track has no room to move, and the division would be by zero.
    if (CanBeUsed() && size < 1.0f) SetValue((TrackPosition(pointer, handle) - grip) / (1.0f - size));
}

void Scrollbar::Awake() {
    TrackControl::Awake();
    Show(value, size);
}

}  // namespace Inkvale
