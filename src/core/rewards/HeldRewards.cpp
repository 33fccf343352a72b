/*
 * Stores a list of rewards with their claim names until they are granted, so that they outlast a
 * restart. Granting opens each reward under its name and then deletes both keys in one commit. The
 * variant for start-up also passes the opened rewards to `unseen`.
 */
#include "core/rewards/HeldRewards.h"

#include "core/persistence/StoredValues.h"
#include "core/rewards/RewardDataSerialization.h"
#include "engine/base/Journal.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

// The claims key is built from the member, as the parameter has been moved from: "gift" gives
// "gift_claims". This needs `rewardsKey` to be declared before `claimsKey`.
HeldRewards::HeldRewards(std::string saveKey, std::string unseenKey)
    : rewardsKey(std::move(saveKey)), claimsKey(rewardsKey + "_claims"), unseen(std::move(unseenKey)) {}

void HeldRewards::Hold(const RewardList& rewards, const std::vector<std::string>& claims) const {
    // Rewards and claims are paired by index, so both lists must be in the same order.
    RewardDataSerializationArray(rewardsKey).SetData(rewards);
    CustomPreferenceStore::SetObjectValue(claimsKey, claims);
    CustomPreferenceStore::Commit();
}

bool HeldRewards::IsHeld() const {
    return CustomPreferenceStore::HasKey(rewardsKey);
}

void HeldRewards::Release() const {
    // Both leave in one commit, with the grant that the caller has just made: a held list without its names would be
    // granted again under none.
    CustomPreferenceStore::DeleteKey(claimsKey);
    CustomPreferenceStore::DeleteKey(rewardsKey);
    CustomPreferenceStore::Commit();
}

void HeldRewards::GrantHeld() const {
    if (!IsHeld()) return;
    OpenHeld();
    Release();
}

void HeldRewards::GrantAtStart() const {
    if (!IsHeld()) return;
    unseen.Keep(OpenHeld());
    Release();
}

RewardList HeldRewards::OpenHeld() const {
    RewardList rewards = RewardDataSerializationArray(rewardsKey).Data();
    const std::vector<std::string> claims =
        StoredValues::Record<std::vector<std::string>>(claimsKey).value_or(std::vector<std::string>{});
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        // The claim must be a named variable to last while the reward opens. With three rewards
        // and two names, the third opens under an empty name.
        const Journal::Claim named(index < claims.size() ? claims[index] : std::string());
        rewards[index]->Open();
    }
    return rewards;
}

}  // namespace Inkvale
