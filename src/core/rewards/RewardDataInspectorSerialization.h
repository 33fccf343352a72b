#pragma once

#include "core/rewards/RewardData.h"

namespace Inkvale {

/// Lets a settings file carry one reward of any kind, as `{ "reward": { "class": "CurrencyReward", ... } }`.
class RewardDataInspectorSerialization {
public:
    void Fields(FieldVisitor& visit);

    /// Null, with an error in the log, while `rewardType` is None.
    std::shared_ptr<Inkvale::RewardData> RewardData() const;
    /// A reward of another kind than `rewardType` clears it.
    std::shared_ptr<Inkvale::RewardData> SetRewardData(std::shared_ptr<Inkvale::RewardData> value);

    RewardType rewardType = RewardType::None;

private:
    bool HasKind() const;

    std::shared_ptr<Inkvale::RewardData> reward;
};

}  // namespace Inkvale
