/*
 * Passes the zoom, slow motion and camera move of a win to a visitor, with the two nested types
 * listing their own fields.
 */
#include "levels/settings/LevelWinMotionSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void LevelWinMotionSettings::Zoom::Fields(FieldVisitor& visit) {
    visit("zoomFactor", zoomFactor);
    visit("duration", duration);
    visit("curve", curve);
}

void LevelWinMotionSettings::CameraMove::Fields(FieldVisitor& visit) {
    visit("cameraRelative", cameraRelative);
    visit("duration", duration);
    visit("curve", curve);
}

void LevelWinMotionSettings::Fields(FieldVisitor& visit) {
    visit("zoom", zoom);
    visit("slowMotion", slowMotion);
    visit("cameraMove", cameraMove);
}

}  // namespace Inkvale
