#include "shooting/drawers/StraightAimingDrawer.h"

#include "core/settings/IngameData.h"
#include "core/settings/ShooterSettings.h"

namespace Inkvale {

StraightAimingDrawer::StraightAimingDrawer()
    : rendererMagnitude(IngameData::Settings().shooter->input.shotRendererMagnitude) {}

Vector2 StraightAimingDrawer::StartDirection() const {
    return trajectory.size() == 2 ? Normalized(trajectory[1] - trajectory[0]) : Vector2(0, 1);
}

Vector2 StraightAimingDrawer::AimAlong(Vector2 startPosition, float length) {
    trajectory = {startPosition, startPosition + CurrentDirection() * length};
    return trajectory.back();
}

}  // namespace Inkvale
