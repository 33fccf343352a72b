/*
 * Gives a field visitor the camera sizes for portrait and landscape under their names.
 */
#include "core/settings/IngameCameraSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void IngameCameraSettings::Fields(FieldVisitor& visit) {
    visit("portraitCameraSize", portraitCameraSize);
    visit("landscapeCameraSize", landscapeCameraSize);
}

}  // namespace Inkvale
