/*
 * Ties the names used in content to the C++ classes of the levels module, through one function
 * made of two kinds of call. The first declares the folder of level headers as a source of
 * `LevelHeader` assets, and the rest add component and settings classes to the type registry under
 * a string name. Nothing is built or loaded by the registry calls themselves as far as this
 * function goes: it holds no state, takes no input and returns nothing. It has to run before
 * content that names these types is read.
 */
#include "levels/RegisterLevelsTypes.h"

#include "core/animation/CameraShakeSettings.h"
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/camera/DistantScenery.h"
#include "levels/camera/IngameCamera.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/data/LevelHeader.h"
#include "levels/explosions/ProjectileSmashSettings.h"
#include "levels/explosions/ProjectileSmashShakeSettings.h"
#include "levels/lasers/LaserLevelObject.h"
#include "levels/lasers/LaserSettings.h"
#include "levels/markers/LinkedMarkerLevelObject.h"
#include "levels/markers/LinkedMarkerLevelObjectSettings.h"
#include "levels/model/BackgroundVisualObject.h"
#include "levels/model/LevelPortalsController.h"
#include "levels/monolith/CornerGraphic.h"
#include "levels/order/LevelsOrder.h"
#include "levels/perfects/PerfectsSettings.h"
#include "levels/physics/Rigidbody2DInfo.h"
#include "levels/repository/LevelsContainer.h"
#include "levels/settings/ColorProfilesSettings.h"
#include "levels/settings/CommonBackgroundsSettings.h"
#include "levels/settings/CommonLevelSettings.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "levels/settings/LevelWinMotionSettings.h"
#include "levels/settings/SkipAnimationSettings.h"

namespace Inkvale {

// `LevelHeader` is declared by folder and gets no `TypeRegistry` entry here. The path is put
// together from the constants of `LevelsContainer`, joined by a slash, so a move of the folder is
// made there and this call follows it.
void RegisterLevelsTypes() {
    // So that the loading screen can load them ahead of the first level.
    Assets::DeclareFolder<LevelHeader>(
        fmt::format("{}/{}", LevelsContainer::ResourcePath, LevelsContainer::HeadersFolder));
    // The name is a literal of its own, not taken from the class. Renaming a class in C++
    // therefore leaves its registered name as it was, and changing the literal changes the name
    // under which content must look for it.
    TypeRegistry::Add<CollidableObject>("CollidableObject");
    TypeRegistry::Add<CollisionNotifier>("CollisionNotifier");
    TypeRegistry::Add<LevelPortalsController>("LevelPortalsController");
    TypeRegistry::Add<Rigidbody2DInfo>("Rigidbody2DInfo");

    TypeRegistry::Add<BackgroundVisualObject>("BackgroundVisualObject");
    TypeRegistry::Add<DistantScenery>("DistantScenery");
    // Declared under `core/`, unlike the other types added here, but registered along with the
    // level types.
    TypeRegistry::Add<CameraShakeSettings>("CameraShakeSettings");
    TypeRegistry::Add<ColorProfilesSettings>("ColorProfilesSettings");
    TypeRegistry::Add<CommonBackgroundsSettings>("CommonBackgroundsSettings");
    TypeRegistry::Add<CommonLevelSettings>("CommonLevelSettings");
    TypeRegistry::Add<CommonLevelTargetSettings>("CommonLevelTargetSettings");
    TypeRegistry::Add<IngameCamera>("IngameCamera");
    TypeRegistry::Add<Level>("Level");
    TypeRegistry::Add<LevelsManager>("LevelsManager");
    TypeRegistry::Add<LevelsOrder>("LevelsOrder");
    TypeRegistry::Add<LevelWinMotionSettings>("LevelWinMotionSettings");
    TypeRegistry::Add<PerfectsSettings>("PerfectsSettings");
    TypeRegistry::Add<SkipAnimationSettings>("SkipAnimationSettings");
    TypeRegistry::Add<CornerGraphic>("CornerGraphic");
    TypeRegistry::Add<LinkedMarkerLevelObject>("LinkedMarkerLevelObject");
    TypeRegistry::Add<LinkedMarkerLevelObjectSettings>("LinkedMarkerLevelObjectSettings");
    TypeRegistry::Add<LaserLevelObject>("LaserLevelObject");
    TypeRegistry::Add<LaserSettings>("LaserSettings");
    TypeRegistry::Add<ProjectileSmashSettings>("ProjectileSmashSettings");
    TypeRegistry::Add<ProjectileSmashShakeSettings>("ProjectileSmashShakeSettings");
}

}  // namespace Inkvale
