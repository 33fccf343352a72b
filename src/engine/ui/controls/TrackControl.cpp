/*
 * Converts a pointer's place into a position along a track, and positions back into anchors.
 * TrackPosition does the first and Span the second, and both go through TrackAxis and Directed.
 * Subclasses can therefore work from 0 to 1 whatever the direction.
 */
#include "engine/ui/controls/TrackControl.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void TrackControl::Fields(FieldVisitor& visit) {
    Selectable::Fields(visit);
    visit("direction", direction);
}

float TrackControl::TrackPosition(const PointerEventData& pointer, const RectTransform* part) const {
    const RectTransform& track = part ? RectTransform::Of(*part->Parent()) : GetRectTransform();
    const Rect rect = track.GetRect();
    const Axis axis = TrackAxis();
    return Directed(InverseLerp(rect.Min()[axis], rect.Max()[axis], pointer.LocalPosition(track)[axis]));
}

void TrackControl::Span(RectTransform* part, float from, float to) const {
    if (part == nullptr) return;
    Vector2 min = part->AnchorMin();
    Vector2 max = part->AnchorMax();
    // Reversal swaps the ends: 0 to 0.3 becomes 1 to 0.7, and sorting them gives anchors of 0.7
    // and 1. The other axis keeps its anchors.
    min[TrackAxis()] = std::min(Directed(from), Directed(to));
    max[TrackAxis()] = std::max(Directed(from), Directed(to));
    part->SetAnchors(min, max);
}

Axis TrackControl::TrackAxis() const {
    const bool isHorizontal = direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft;
    return isHorizontal ? Axis::Horizontal : Axis::Vertical;
}

float TrackControl::Directed(float position) const {
    const bool isReversed = direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
    // Undoes itself, since 1 - (1 - 0.25) is 0.25 again, so one function serves both reading and
    // placing.
    return isReversed ? 1.0f - position : position;
}

}  // namespace Inkvale
