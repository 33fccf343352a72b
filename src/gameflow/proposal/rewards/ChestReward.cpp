#include "gameflow/proposal/rewards/ChestReward.h"

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/league/ChestSettings.h"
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
    const ChestSettings* chests = IngameData::Settings().league.chestSettings.Get();
    const ChestData* chest = chests ? chests->GetChestData(chestType) : nullptr;
    return chest ? chest->RandomChestRewards() : RewardList{};
}

}  // namespace Inkvale
