/*
 * Ties the components to the object's life: initialized after the base takes the record, enabled
 * after the base starts, and disabled before the base finishes, so they are off when
 * OnGameFinished is raised.
 */
#include "levels/model/ComponentLevelObject.h"

namespace Inkvale {

void ComponentLevelObject::SetData(const LevelObjectData& data) {
    LevelObject::SetData(data);
    InitializeComponents();
}

void ComponentLevelObject::StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) {
    LevelObject::StartGame(mode, weaponType, levelTransform);
    EnableComponents();
}

void ComponentLevelObject::FinishGame() {
    DisableComponents();
    LevelObject::FinishGame();
}

void ComponentLevelObject::OnShouldFinishReturnToInitialState() {
    if (!ShouldResetComponentsOnReturn()) return;
    DisableComponents();
    InitializeComponents();
    EnableComponents();
}

}  // namespace Inkvale
