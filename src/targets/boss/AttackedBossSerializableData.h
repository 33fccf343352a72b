#pragma once

#include <span>
#include <vector>

#include "levels/model/LevelObjectMoveSettings.h"
#include "targets/boss/BossSerializableData.h"
#include "targets/boss/rockets/RocketLaunchData.h"

namespace Inkvale {

/// What a level says of the boss of the drawing mode. Both lists go by stage.
struct AttackedBossSerializableData : BossSerializableData {
    void Fields(FieldVisitor& visit);

    /// Both are empty for a stage that has none.
    std::span<const RocketLaunchData::Data> Rockets(int stage) const;
    std::vector<Vector3> ComePath(int stage) const;

    std::vector<RocketLaunchData> rocketLaunchData;
    std::vector<LevelObjectMoveSettings> stagesMovement;
};

}  // namespace Inkvale
