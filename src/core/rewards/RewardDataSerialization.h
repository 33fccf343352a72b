#pragma once

#include "core/rewards/RewardData.h"

namespace Inkvale {

/// Keeps one reward under a preference key, as JSON inside a JSON string. Every read makes a new record.
class RewardDataSerialization {
public:
    explicit RewardDataSerialization(std::string saveKey) : saveKey(std::move(saveKey)) {}

    /// Null when there is none, or none that this version can read.
    std::shared_ptr<RewardData> Data() const;
    void SetData(const RewardData* reward) const;

private:
    std::string saveKey;
};

/// The same for a list. Absent and unreadable entries are left out.
class RewardDataSerializationArray {
public:
    explicit RewardDataSerializationArray(std::string saveKey = {}) : saveKey(std::move(saveKey)) {}

    RewardList Data() const;
    void SetData(const RewardList& rewards) const;

private:
    std::string saveKey;
};

}  // namespace Inkvale
