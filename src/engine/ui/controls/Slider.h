#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace Inkvale {

/// A value in a range, shown by a fill and a handle. One that is not interactable serves as a progress bar.
class Slider final : public TrackControl {
public:
    void Fields(FieldVisitor& visit) override;

    float Value() const { return value; }
    /// Clamps it to the range.
    void SetValue(float newValue);
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;

    bool wholeNumbers = false;
    /// Each moves within its parent, and either may be unset.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;

private:
    void Awake() override;
    void ShowValue();

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
};

}  // namespace Inkvale
