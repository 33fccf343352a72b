#include "gameflow/proposal/rewards/ChestReward.h"

#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"

namespace Inkvale {

void ChestReward::Fields(FieldVisitor& visit) {
    RewardData::Fields(visit);
    visit("chestType", chestType);
}

void ChestReward::Open() {
    containedRewards = Roll();
    RewardDataUtility::OpenRewards(*containedRewards);
}

void ChestReward::Apply() {
    if (!containedRewards) {
        containedRewards = Roll();
        CustomDebug::LogFormat("Attemp to apply rewards in {0} without open. Filled random rewards", "ChestReward");
    }
    RewardDataUtility::ApplyRewards(*containedRewards);
}

bool ChestReward::IsEqualsReward(const RewardData* anotherReward) const {
    const auto* other = dynamic_cast<const ChestReward*>(anotherReward);
    return other != nullptr && other->chestType == chestType;
}

RewardList ChestReward::Roll() const {
    // What chests hold is the league's to say, and the game has no league.
    CustomDebug::LogFormat("Cannot find data for chest. Chest type: {0}", chestType);
    return {};
}

}  // namespace Inkvale
