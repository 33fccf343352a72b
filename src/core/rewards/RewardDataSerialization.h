#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"

namespace Inkvale {

/// Keeps one reward under a preference key, as JSON inside a JSON string. Every read makes a new record.
class RewardDataSerialization {
public:
    explicit RewardDataSerialization(std::string saveKey) : saveKey(std::move(saveKey)) {}

    /// Null when there is none, or none that this version can read.
    std::shared_ptr<RewardData> Data() const;
    void SetData(const RewardData* reward) const;

    /// The text that a reward is kept as, wherever it is kept; empty for none.
    static std::string Text(const RewardData* reward);
    /// The reward of such a text; null when it is empty, or no reward that this version can read.
    static std::shared_ptr<RewardData> FromText(const std::string& text);

private:
    std::string saveKey;
};

/// The same for a list. Absent and unreadable entries are left out.
class RewardDataSerializationArray {
public:
    explicit RewardDataSerializationArray(std::string saveKey = {}) : saveKey(std::move(saveKey)) {}

    RewardList Data() const;
    void SetData(const RewardList& rewards) const;

    /// The texts of a list, as `RewardDataSerialization::Text` gives them; nulls left out.
    static std::vector<std::string> Texts(const RewardList& rewards);
    /// The rewards of such texts; those that this version cannot read left out.
    static RewardList FromTexts(const std::vector<std::string>& texts);

private:
    std::string saveKey;
};

}  // namespace Inkvale
