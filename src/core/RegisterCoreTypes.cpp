#include "core/RegisterCoreTypes.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/CameraOffsetSettings.h"
#include "core/settings/GameModesInfo.h"
#include "core/settings/IngameCameraSettings.h"
#include "core/settings/IngameData.h"
#include "core/settings/LevelGraphicSettings.h"
#include "core/settings/ShooterSettings.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/shop/skins/pet/PetSkinsSettings.h"
#include "gameflow/shop/skins/shooterskin/ShooterSkinsFxsSettings.h"
#include "gameflow/shop/skins/shooterskin/ShooterSkinsSettings.h"
#include "gameflow/shop/skins/weaponskin/WeaponSkinSettings.h"

namespace Inkvale {

void RegisterCoreTypes() {
    TypeRegistry::Add<BehaviourLifecycle>("BehaviourLifecycle");
    TypeRegistry::Add<IngameData>("IngameData");
    TypeRegistry::Add<GameModesInfo>("GameModesInfo");
    TypeRegistry::Add<ShooterSettings>("ShooterSettings");
    TypeRegistry::Add<IngameCameraSettings>("IngameCameraSettings");
    TypeRegistry::Add<CameraOffsetSettings>("CameraOffsetSettings");
    TypeRegistry::Add<LevelGraphicSettings>("LevelGraphicSettings");
    TypeRegistry::Add<ShooterSkinsSettings>("ShooterSkinsSettings");
    TypeRegistry::Add<ShooterSkinsFxsSettings>("ShooterSkinsFxsSettings");
    TypeRegistry::Add<WeaponSkinSettings>("WeaponSkinSettings");
    TypeRegistry::Add<PetSkinsSettings>("PetSkinsSettings");
}

}  // namespace Inkvale
