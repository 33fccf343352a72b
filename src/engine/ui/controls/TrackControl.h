#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Inkvale {

INKVALE_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// What sliders and scrollbars share: a value that a finger drags along a track, on which 0 is the start and 1 the end.
class TrackControl : public Selectable, public IDragHandler {
public:
    void Fields(FieldVisitor& visit) override;

    bool UsesDragThreshold() const override { return false; }

    Event<float> OnValueChanged;
    TrackDirection direction = TrackDirection::LeftToRight;

protected:
    /// Where the finger is along the parent of `part`, or without one along the control.
    float TrackPosition(const PointerEventData& pointer, const RectTransform* part) const;
    /// Anchors `part`, which may be null, over that stretch of its parent.
    void Span(RectTransform* part, float from, float to) const;

private:
    Axis TrackAxis() const;
    float Directed(float position) const;
};

}  // namespace Inkvale
