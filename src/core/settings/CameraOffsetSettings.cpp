/*
 * Gives a field visitor the asset's two fields under their names.
 */
#include "core/settings/CameraOffsetSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void CameraOffsetSettings::Fields(FieldVisitor& visit) {
    visit("animation", animation);
    visit("offsetY", offsetY);
}

}  // namespace Inkvale
