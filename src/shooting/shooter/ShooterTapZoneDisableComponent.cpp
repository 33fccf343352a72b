/*
 * Switches the tap zone's scene object on or off by the mode of the level, each time the game
 * starts.
 */
#include "shooting/shooter/ShooterTapZoneDisableComponent.h"

#include "core/level/GameModeExtension.h"
#include "core/level/LevelContext.h"
#include "engine/scene/SceneObject.h"
#include "shooting/input/ShooterTapZone.h"

namespace Inkvale {

ShooterTapZoneDisableComponent::ShooterTapZoneDisableComponent(ShooterTapZone* shooterTapZone)
    : shooterTapZone(shooterTapZone) {}

void ShooterTapZoneDisableComponent::StartGame() {
    shooterTapZone->sceneObject->SetActive(!GameModeExtension::IsBoltreachLiveOps(Context().mode));
}

void ShooterTapZoneDisableComponent::Deinitialize() {
    // Turned on whatever the mode, so a zone that `StartGame` took away does not stay off
    // afterwards.
    shooterTapZone->sceneObject->SetActive(true);
}

}  // namespace Inkvale
