#pragma once

#include "ui/level/ingame/BaseIngameScreenBehaviour.h"
#include "ui/level/ingame/BossStageDisplay.h"

namespace Inkvale {

/// The in-level screen of a boss level in the drawing mode.
class BossBehaviour final : public BaseIngameScreenBehaviour {
public:
    BossBehaviour(IngameScreen* screen, const Data& data, const BossData& bossData);

    void Initialize() override;
    void Deinitialize() override;
    bool IsSkipButtonAvailable() const override { return true; }
    bool IsCallPetButtonAvailable() const override { return false; }

private:
    Announcers AvailableAnnouncers() override;

    std::shared_ptr<BossStageDisplay> stageDisplay;
};

}  // namespace Inkvale
