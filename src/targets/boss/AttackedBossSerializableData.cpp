/*
 * Looks up a boss's rockets and entrance path by stage, giving an empty result for a stage outside
 * the list.
 */
#include "targets/boss/AttackedBossSerializableData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void AttackedBossSerializableData::Fields(FieldVisitor& visit) {
    BossSerializableData::Fields(visit);
    visit("rocketLaunchData", rocketLaunchData);
    visit("stagesMovement", stagesMovement);
}

std::span<const RocketLaunchData::Data> AttackedBossSerializableData::Rockets(int stage) const {
    // Each list is checked by its own length: with two launches and three paths, stage 2 has a
    // path but no rockets.
    if (stage < 0 || stage >= std::ssize(rocketLaunchData)) return {};
    // The span only views the stored data, so it must not outlive this object or a change to the
    // list.
    return rocketLaunchData[stage].data;
}

std::vector<Vector3> AttackedBossSerializableData::ComePath(int stage) const {
    if (stage < 0 || stage >= std::ssize(stagesMovement)) return {};
    return stagesMovement[stage].path;
}

}  // namespace Inkvale
