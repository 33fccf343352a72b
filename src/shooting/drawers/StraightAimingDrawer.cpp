#include "shooting/drawers/StraightAimingDrawer.h"

#include "core/settings/IngameData.h"
#include "core/settings/ShooterSettings.h"

namespace Inkvale {

StraightAimingDrawer::StraightAimingDrawer()
    : rendererMagnitude(IngameData::Settings().shooter->input.shotRendererMagnitude) {}

Vector2 StraightAimingDrawer::StartDirection() const {
    return aim ? aim->direction : Vector2(0, 1);
}

Vector2 StraightAimingDrawer::AimAlong(Vector2 startPosition, float length) {
    trajectory = {startPosition, startPosition + CurrentDirection() * length};
    // Of the ray as shown, which has no way where it has no length.
    aim = Aim{startPosition, Normalized(trajectory.back() - startPosition)};
    return trajectory.back();
}

}  // namespace Inkvale
