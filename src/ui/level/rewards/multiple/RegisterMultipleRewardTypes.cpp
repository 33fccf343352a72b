/*
 * Registers the screen and the four concrete reward views under fixed string names, which do not
 * follow a renamed class. UiRewardItem is left out because it is abstract and cannot be created by
 * itself.
 */
#include "ui/level/rewards/multiple/RegisterMultipleRewardTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/level/rewards/multiple/MultipleRewardScreen.h"
#include "ui/level/rewards/multiple/UiRewardItems.h"

namespace Inkvale {

void RegisterMultipleRewardTypes() {
    TypeRegistry::Add<MultipleRewardScreen>("MultipleRewardScreen");
    TypeRegistry::Add<UiCurrencyRewardItem>("UiCurrencyRewardItem");
    TypeRegistry::Add<UiShooterSkinRewardItem>("UiShooterSkinRewardItem");
    TypeRegistry::Add<UiWeaponSkinRewardItem>("UiWeaponSkinRewardItem");
    TypeRegistry::Add<UiPetSkinRewardItem>("UiPetSkinRewardItem");
}

}  // namespace Inkvale
