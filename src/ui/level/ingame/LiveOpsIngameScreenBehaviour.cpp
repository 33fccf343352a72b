/*
 * Adds a bullets counter to the base behaviour. Initialize builds the counter from the bullet
 * elements, gives it its animations and the look of the level's weapon, and then shows its root.
 * Restore restarts that same counter.
 */
#include "ui/level/ingame/LiveOpsIngameScreenBehaviour.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void LiveOpsIngameScreenBehaviour::LiveOpsData::Fields(FieldVisitor& visit) {
    visit("bulletsCounterRootSceneObject", bulletsCounterRootSceneObject);
    visit("bullets", bullets);
    visit("scaleInAnimation", scaleInAnimation);
    visit("scaleOutAnimation", scaleOutAnimation);
    visit("spritesData", spritesData);
}

void LiveOpsIngameScreenBehaviour::Initialize() {
    BaseIngameScreenBehaviour::Initialize();
    bulletsCounter = Make<IngameBulletsUi::Counter>(liveOpsData.bullets);
    bulletsCounter->InitializeAnimation(liveOpsData.scaleInAnimation, liveOpsData.scaleOutAnimation);
    bulletsCounter->Initialize();

    const WeaponType weapon = GameServices::Instance()->LevelEnvironment()->Context()->weaponType;
    // Rows are matched by weapon type. Without a match the result is null, and the message below
    // names the weapon.
    const auto* look = FindRow(liveOpsData.spritesData, &IngameBulletsUi::Data::weaponType, weapon);
    if (look == nullptr) CustomDebug::LogFormat("Cannot find weapon data. For weapon type: {0}", weapon);
    bulletsCounter->InitializeVisual(look);
    liveOpsData.bulletsCounterRootSceneObject->SetActive(true);
}

void LiveOpsIngameScreenBehaviour::Deinitialize() {
    bulletsCounter->Deinitialize();
    BaseIngameScreenBehaviour::Deinitialize();
}

void LiveOpsIngameScreenBehaviour::Restore() {
    BaseIngameScreenBehaviour::Restore();
    // Stopping and starting resets the existing counter. The animations and the look were given to
    // it in Initialize and are not passed again.
    bulletsCounter->Deinitialize();
    bulletsCounter->Initialize();
}

}  // namespace Inkvale
