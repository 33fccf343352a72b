#pragma once

#include <string>
#include <vector>

#include "targets/boss/BossSerializableData.h"
#include "targets/boss/EnemyBossGeneric.h"

namespace Inkvale {

struct StageLevelObjectData;

/// The boss of the aiming modes. It fades from place to place, one for each hit, and falls as a ragdoll at the last.
class EnemyBoltreachBoss final : public EnemyBossGeneric<BossSerializableData> {
public:
    void StartStageChange(const StageLevelObjectData& data, int stage) override;
    void FinishStageChange(int stage) override;
    void FinishGame() override;
    void ApplyRagdoll() override;

private:
    Components CreateComponents() override;
    const std::string& SkinWithBoundingBoxesName() const override;
    const std::vector<std::string>& AvailableSkins() const override;
    void OnStateChanged() override { PlaceAtStage(); }

    void PlayTeleportEffects(Vector3 destination, bool isFirstStage);

    /// Its address is the id of the colour tweens, which must outlast the end of a stage change.
    char colorTweenId = 0;
};

}  // namespace Inkvale
