/*
 * Presents the shooter settings as two nested groups, input and collision, each with its own
 * `Fields`. A member that is not visited here is out of the visitor's reach and keeps the default
 * from the header.
 */
#include "core/settings/ShooterSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void ShooterSettings::Input::Fields(FieldVisitor& visit) {
    visit("shotRendererMagnitude", shotRendererMagnitude);
    visit("returnedAimingTime", returnedAimingTime);
    visit("minDistanceBetweenPoints", minDistanceBetweenPoints);
}

void ShooterSettings::Collision::Fields(FieldVisitor& visit) {
    visit("delayToSelfKillAllow", delayToSelfKillAllow);
    visit("collisionRectOffset", collisionRectOffset);
    visit("collisionRect", collisionRect);
}

void ShooterSettings::Fields(FieldVisitor& visit) {
    visit("input", input);
    visit("collision", collision);
}

}  // namespace Inkvale
