/*
 * Enters the core's components, managers and settings in the type registry under fixed string
 * names, and hooks the behaviour lifecycle to the start of the application. It has to run before
 * the first scene: the hook would otherwise miss its event, and content that names these types
 * could not be resolved. The calls do not depend on one another, so their order is free.
 */
#include "core/RegisterCoreTypes.h"

#include "core/animation/AnimationEventsListener.h"
#include "core/content/Content.h"
#include "core/content/ContentStorage.h"
#include "core/input/DraggableObject.h"
#include "core/input/IngameTouchMonitor.h"
#include "core/input/ScrollLocker.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/screen/IphoneXCellInfo.h"
#include "core/screen/MeterScrollRect.h"
#include "core/settings/CameraOffsetSettings.h"
#include "core/settings/GameModesInfo.h"
#include "core/settings/IngameCameraSettings.h"
#include "core/settings/IngameData.h"
#include "core/settings/LevelGraphicSettings.h"
#include "core/settings/ShooterSettings.h"
#include "core/skeleton/AllSkeletonSkinsLogger.h"
#include "core/skeleton/CustomBoneFollower.h"
#include "core/skins/PetWeaponSkinSettings.h"
#include "core/skins/ShooterSkinsFxsSettings.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/startup/ApplicationManager.h"
#include "core/startup/GameManager.h"
#include "core/tutorial/TutorialSettings.h"
#include "core/vibration/VibrationSettings.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/AppLifecycle.h"

namespace Inkvale {

void RegisterCoreTypes() {
    // Only adds the handler; Initialize itself runs later, when the event is raised. Call this
    // function once, since each call adds the handler again.
    AppLifecycle::OnBeforeFirstScene.Add(&BehaviourLifecycle::Initialize);

    TypeRegistry::Add<AnimationEventsListener>("AnimationEventsListener");
    // The same class is hooked above through a static function. This entry serves content that
    // names it as a type.
    TypeRegistry::Add<BehaviourLifecycle>("BehaviourLifecycle");
    TypeRegistry::Add<DraggableObject>("DraggableObject");
    TypeRegistry::Add<IngameTouchMonitor>("IngameTouchMonitor");
    TypeRegistry::Add<ScrollLocker>("ScrollLocker");
    TypeRegistry::Add<IphoneXCellInfo>("IphoneXCellInfo");
    TypeRegistry::Add<MeterScrollRect>("MeterScrollRect");
    TypeRegistry::Add<AllSkeletonSkinsLogger>("AllSkeletonSkinsLogger");
    TypeRegistry::Add<CustomBoneFollower>("CustomBoneFollower");
    TypeRegistry::Add<TutorialSettings>("TutorialSettings");
    TypeRegistry::Add<VibrationSettings>("VibrationSettings");
    TypeRegistry::Add<Content>("Content");
    TypeRegistry::Add<ContentStorage>("ContentStorage");
    // This and GameManager are known here only as types. Their steps come from
    // InitializationUtil::Install, which keeps the core free of includes from the app layer.
    TypeRegistry::Add<ApplicationManager>("ApplicationManager");
    TypeRegistry::Add<GameManager>("GameManager");
    // The launcher for new players reads the first mode to play through IngameData and its
    // GameModesInfo, so both names must resolve before launch.
    TypeRegistry::Add<IngameData>("IngameData");
    TypeRegistry::Add<GameModesInfo>("GameModesInfo");
    TypeRegistry::Add<ShooterSettings>("ShooterSettings");
    TypeRegistry::Add<IngameCameraSettings>("IngameCameraSettings");
    TypeRegistry::Add<CameraOffsetSettings>("CameraOffsetSettings");
    TypeRegistry::Add<LevelGraphicSettings>("LevelGraphicSettings");
    TypeRegistry::Add<ShooterSkinsFxsSettings>("ShooterSkinsFxsSettings");
    TypeRegistry::Add<WeaponSkinSettings>("WeaponSkinSettings");
    TypeRegistry::Add<PetWeaponSkinSettings>("PetWeaponSkinSettings");
}

}  // namespace Inkvale
