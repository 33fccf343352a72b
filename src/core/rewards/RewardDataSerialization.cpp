/*
 * Turns rewards into JSON texts and back, and keeps those texts in the preference store, singly or
 * as a list. The static methods do the conversion alone, so other code can put the texts in
 * records of its own. The list goes through the single reward's conversion entry by entry.
 */
#include "core/rewards/RewardDataSerialization.h"

#include "core/persistence/StoredValues.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

std::string RewardDataSerialization::Text(const RewardData* reward) {
    if (reward != nullptr) return ToJson(*reward).Dump();
    CustomDebug::Log("Try serialize NULL value");
    return {};
}

std::shared_ptr<RewardData> RewardDataSerialization::FromText(const std::string& text) {
    if (text.empty()) {
        CustomDebug::Log("Empty or NULL value");
        return nullptr;
    }
    try {
        // Text that is no JSON raises `JsonError`, and JSON that gives no reward yields null; both
        // end in the null below, so a caller need not catch parse errors.
        if (auto reward = PolymorphicObject::FromJson<RewardData>(text)) return reward;
    } catch (const JsonError& error) {
        CustomDebug::Log(error.what());
    }
    CustomDebug::Log("Deseralized object NULL");
    return nullptr;
}

std::shared_ptr<RewardData> RewardDataSerialization::Data() const {
    const std::string text = StoredValues::Record<std::string>(saveKey).value_or("");
    std::shared_ptr<RewardData> reward = FromText(text);
    // Text that is there but gives no reward is set aside under its key. An absent or empty record
    // is ordinary and is left alone.
    if (!reward && !text.empty()) CustomPreferenceStore::SetAside(saveKey, "it is no known reward");
    return reward;
}

void RewardDataSerialization::SetData(const RewardData* reward) const {
    const std::string text = Text(reward);
    // Dumping the text as a JSON string adds quotes and escapes, so {"weight":1} is kept as
    // "{\"weight\":1}", which `Data` unwraps before parsing. The empty text of a null reward is
    // written bare, without quotes.
    CustomPreferenceStore::SetString(saveKey, text.empty() ? text : Json(text).Dump());
}

RewardList RewardDataSerializationArray::Data() const {
    const auto texts = StoredValues::Record<std::vector<std::string>>(saveKey);
    if (!texts) {
        CustomDebug::Log("jsonArray is null");
        return {};
    }
    return FromTexts(*texts);
}

void RewardDataSerializationArray::SetData(const RewardList& rewards) const {
    CustomPreferenceStore::SetObjectValue(saveKey, Texts(rewards));
}

std::vector<std::string> RewardDataSerializationArray::Texts(const RewardList& rewards) {
    std::vector<std::string> texts;
    for (const auto& reward : rewards) {
        // Skipping nulls shifts what follows: A, null, B gives two texts, with B second. A list
        // that is matched by place with another must allow for this.
        if (reward) texts.push_back(RewardDataSerialization::Text(reward.get()));
    }
    return texts;
}

RewardList RewardDataSerializationArray::FromTexts(const std::vector<std::string>& texts) {
    RewardList rewards;
    for (const std::string& text : texts) {
        if (auto reward = RewardDataSerialization::FromText(text)) rewards.push_back(std::move(reward));
    }
    return rewards;
}

}  // namespace Inkvale
