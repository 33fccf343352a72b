/*
 * Puts the boss stage display on top of the live-ops screen. The bullets counter comes by
 * inheritance and the display is a member, which starts after the live-ops part and stops before
 * it.
 */
#include "ui/level/ingame/LiveOpsBossIngameScreenBehaviour.h"

#include "ui/level/ingame/IngameScreen.h"

namespace Inkvale {

LiveOpsBossIngameScreenBehaviour::LiveOpsBossIngameScreenBehaviour(IngameScreen* screen, const Data& data,
                                                                   const LiveOpsData& liveOpsData,
                                                                   const BossData& bossData)
    : LiveOpsIngameScreenBehaviour(screen, data, liveOpsData),
      stageDisplay(Make<BossStageDisplay>(bossData, data.skipLevelAnimationButton)) {}

void LiveOpsBossIngameScreenBehaviour::Initialize() {
    LiveOpsIngameScreenBehaviour::Initialize();
    stageDisplay->Initialize();
}

void LiveOpsBossIngameScreenBehaviour::Deinitialize() {
    stageDisplay->Deinitialize();
    LiveOpsIngameScreenBehaviour::Deinitialize();
}

// Takes the place of the empty list that the live-ops behaviour returns, so here the announcers
// are the boss ones.
Announcers LiveOpsBossIngameScreenBehaviour::AvailableAnnouncers() {
    return stageDisplay->CreateAnnouncers(screen);
}

}  // namespace Inkvale
