#include "shooting/shooter/ShooterTapZoneDisableComponent.h"

#include "engine/scene/SceneObject.h"
#include "levels/environment/LevelContext.h"
#include "levels/extensions/GameModeExtension.h"
#include "shooting/input/ShooterTapZone.h"

namespace Inkvale {

ShooterTapZoneDisableComponent::ShooterTapZoneDisableComponent(ShooterTapZone* shooterTapZone)
    : shooterTapZone(shooterTapZone) {}

void ShooterTapZoneDisableComponent::StartGame() {
    shooterTapZone->sceneObject->SetActive(!GameModeExtension::IsBoltreachLiveOps(Context().mode));
}

void ShooterTapZoneDisableComponent::Deinitialize() {
    shooterTapZone->sceneObject->SetActive(true);
}

}  // namespace Inkvale
