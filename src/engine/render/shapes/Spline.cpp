/*
 * Passes the fields of a spline and its points to a FieldVisitor; SpriteShapeRenderer flattens
 * these points into an outline whenever it draws.
 */
#include "engine/render/shapes/Spline.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void SplinePoint::Fields(FieldVisitor& visit) {
    visit("position", position);
    visit("tangentMode", tangentMode);
    visit("leftTangent", leftTangent);
    visit("rightTangent", rightTangent);
    visit("height", height);
}

void Spline::Fields(FieldVisitor& visit) {
    visit("points", points);
    visit("isOpenEnded", isOpenEnded);
}

}  // namespace Inkvale
