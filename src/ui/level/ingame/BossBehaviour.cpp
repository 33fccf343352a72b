/*
 * Joins the boss stage display to the base behaviour: the display starts after the base, stops
 * before it, and supplies the announcers.
 */
#include "ui/level/ingame/BossBehaviour.h"

#include "ui/level/ingame/IngameScreen.h"

namespace Inkvale {

// The display gets the common skip button because it triggers that button's animator on a stage
// change.
BossBehaviour::BossBehaviour(IngameScreen* screen, const Data& data, const BossData& bossData)
    : BaseIngameScreenBehaviour(screen, data),
      stageDisplay(Make<BossStageDisplay>(bossData, data.skipLevelAnimationButton)) {}

void BossBehaviour::Initialize() {
    BaseIngameScreenBehaviour::Initialize();
    stageDisplay->Initialize();
}

void BossBehaviour::Deinitialize() {
    stageDisplay->Deinitialize();
    BaseIngameScreenBehaviour::Deinitialize();
}

Announcers BossBehaviour::AvailableAnnouncers() {
    return stageDisplay->CreateAnnouncers(screen);
}

}  // namespace Inkvale
