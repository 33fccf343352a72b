#pragma once

#include <vector>

#include "core/enums/GameMode.h"
#include "engine/assets/Asset.h"
#include "engine/base/Rect.h"

namespace Inkvale {

/// The delays, in seconds, with which a level ends, and the field outside which its props are lost.
class CommonLevelSettings final : public Asset {
public:
    struct GamePlayDelayData {
        void Fields(FieldVisitor& visit);

        GameMode mode = GameMode::None;
        float delay = 0;
    };

    void Fields(FieldVisitor& visit) override;
    /// From the last hit until the win is announced; 0 for a mode without a row.
    float GetGameplayDelay(GameMode mode) const;

    std::vector<GamePlayDelayData> gamePlayDelayData;
    /// After the last projectile of an aiming mode is gone.
    float loseEndDelay = 0;
    float allTargetHittedEndDelay = 0;
    float allowShotDelay = 0;
    float bonusLevelEndDelay = 0;
    float bossLevelEndDelay = 0;
    Rect levelFieldBounds;
};

}  // namespace Inkvale
