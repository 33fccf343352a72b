/*
 * Exposes the camera's shakes to a visitor as nested records, each with its own timing and force.
 * `bossFirstCome` is a list, so it can hold several shakes or none, while the others are single.
 */
#include "core/animation/CameraShakeSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void CameraShakeSettings::Shake::Fields(FieldVisitor& visit) {
    visit("duration", duration);
    visit("strength", strength);
    visit("vibrato", vibrato);
    visit("randomness", randomness);
    visit("isFadeOut", isFadeOut);
    visit("delay", delay);
}

void CameraShakeSettings::Fields(FieldVisitor& visit) {
    visit("dynamiteExplosion", dynamiteExplosion);
    visit("bossFirstCome", bossFirstCome);
    visit("bossStageChange", bossStageChange);
    visit("objectsFreeFall", objectsFreeFall);
}

}  // namespace Inkvale
