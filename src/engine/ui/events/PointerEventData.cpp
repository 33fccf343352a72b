/*
 * Turns the finger's screen pixels into the world of a canvas or the local space of an object when
 * asked.
 */
#include "engine/ui/events/PointerEventData.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Inkvale {
namespace {

Vector2 ToWorld(const Canvas* canvas, Vector2 screenPoint) {
    return canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
}

Vector2 ToLocal(const Transform& space, Vector2 screenPoint) {
    return space.InverseTransformPoint(ToWorld(Canvas::Of(space), screenPoint));
}

}  // namespace

Vector2 PointerEventData::WorldPosition() const {
    // The pressed canvas comes first, so a drag that leaves it stays in one space.
    return ToWorld(pressHit.canvas ? pressHit.canvas : currentHit.canvas, position);
}

Vector2 PointerEventData::LocalPosition(const Transform& space) const {
    return ToLocal(space, position);
}

Vector2 PointerEventData::LocalPressPosition(const Transform& space) const {
    return ToLocal(space, pressPosition);
}

}  // namespace Inkvale
