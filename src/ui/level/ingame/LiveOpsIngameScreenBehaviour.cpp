#include "ui/level/ingame/LiveOpsIngameScreenBehaviour.h"

#include "?FieldVisitor.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

void LiveOpsIngameScreenBehaviour::LiveOpsData::Fields(FieldVisitor& visit) {
    visit("bulletsCounterRootSceneObject", bulletsCounterRootSceneObject);
    visit("scaleInAnimation", scaleInAnimation);
    visit("scaleOutAnimation", scaleOutAnimation);
}

void LiveOpsIngameScreenBehaviour::Initialize() {
    BaseIngameScreenBehaviour::Initialize();
    liveOpsData.bulletsCounterRootSceneObject->SetActive(true);
}

void LiveOpsIngameScreenBehaviour::Deinitialize() {
    BaseIngameScreenBehaviour::Deinitialize();
}

}  // namespace Inkvale
