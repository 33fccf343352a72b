/*
 * Reads the rewards and the table of delays from content, and looks up the delay for one kind of
 * hit.
 */
#include "levels/perfects/PerfectsSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void PerfectsSettings::Data::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("minDelayForNextReceive", minDelayForNextReceive);
}

void PerfectsSettings::Fields(FieldVisitor& visit) {
    visit("data", data);
    visit("killEnemyReward", killEnemyReward);
    visit("levelCompleteReward", levelCompleteReward);
}

float PerfectsSettings::GetMinDelayForNextReceive(PerfectType type) const {
    // None is answered before the search, so it needs no row and logs nothing.
    if (type == PerfectType::None) return 0;
    const Data* row = FindRow(data, &Data::type, type);
    // A missing row is only logged. The pointer may still be null afterwards, which is why the
    // value is read through ValueOf and not directly.
    if (row == nullptr) CustomDebug::LogFormat("Do data found for type {0} in {1}", type, Name());
    return ValueOf(row, &Data::minDelayForNextReceive);
}

}  // namespace Inkvale
