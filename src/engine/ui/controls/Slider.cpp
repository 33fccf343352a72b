/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle; presses
 * and drags go through SetValue, which raises the event if the value ends up different.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void Slider::Fields(FieldVisitor& visit) {
    TrackControl::Fields(visit);
    visit("value", value);
    visit("minValue", minValue);
    visit("maxValue", maxValue);
    visit("wholeNumbers", wholeNumbers);
    visit("fill", fill);
    visit("handle", handle);
}

void Slider::SetValue(float newValue) {
    if (wholeNumbers) newValue = static_cast<float>(RoundToInt(newValue));
    // Clamping comes after rounding, so rounding cannot carry the value past a bound.
    newValue = std::max(minValue, std::min(newValue, maxValue));
    const bool isChanged = std::exchange(value, newValue) != newValue;
    ShowValue();
    if (isChanged) OnValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Puts the old value through the new range: narrowing 0 to 10 down to 0 to 5 turns 8 into 5
    // and raises the event.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
    TrackControl::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEventData& pointer) {
    if (CanBeUsed()) SetValue(Lerp(minValue, maxValue, TrackPosition(pointer, handle ? handle : fill)));
}

void Slider::Awake() {
    TrackControl::Awake();
    ShowValue();
}

void Slider::ShowValue() {
    // In a range of 10 to 20, a value of 15 gives 0.5: the fill ends there and both anchors of the
    // handle meet there.
    const float position = InverseLerp(minValue, maxValue, value);
    Span(fill, 0.0f, position);
    Span(handle, position, position);
}

}  // namespace Inkvale
