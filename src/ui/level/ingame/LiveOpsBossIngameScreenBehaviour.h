#pragma once

#include "ui/level/ingame/BossStageDisplay.h"
#include "ui/level/ingame/LiveOpsIngameScreenBehaviour.h"

namespace Inkvale {

/// The in-level screen of a boss level in an aiming mode.
class LiveOpsBossIngameScreenBehaviour final : public LiveOpsIngameScreenBehaviour {
public:
    LiveOpsBossIngameScreenBehaviour(IngameScreen* screen, const Data& data, const LiveOpsData& liveOpsData,
                                     const BossData& bossData);

    void Initialize() override;
    void Deinitialize() override;

private:
    Announcers AvailableAnnouncers() override;

    std::shared_ptr<BossStageDisplay> stageDisplay;
};

}  // namespace Inkvale
