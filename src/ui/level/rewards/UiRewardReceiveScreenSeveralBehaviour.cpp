/*
 * Shows a batch of rewards in the popup and applies the whole batch on a press. `SetupReward`
 * keeps its own copy of the list, which both the counters and `ApplyRewards` read later.
 */
#include "ui/level/rewards/UiRewardReceiveScreenSeveralBehaviour.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/utils/FloatExtension.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"

namespace Inkvale {

void UiRewardReceiveScreenSeveralBehaviour::Data::Fields(FieldVisitor& visit) {
    UiRewardReceiveBehaviour::Data::Fields(visit);
    visit("uiCurrencyData", uiCurrencyData);
}

void UiRewardReceiveScreenSeveralBehaviour::SetupReward(const RewardList& rewards) {
    rewardData = rewards;
    // Nulls are dropped first, so the code below and `ApplyRewards` can use each entry without a
    // check.
    std::erase(rewardData, nullptr);

    const auto skin = std::ranges::find_if(
        rewardData, [](const auto& reward) { return RewardDataUtility::IsSkinReward(reward.get()); });
    if (skin != rewardData.end()) skinHandler.SetupReward(**skin);
    for (const UiCurrencyData& counter : counters) ShowSum(counter);
    PlayFx();
}

void UiRewardReceiveScreenSeveralBehaviour::ApplyRewards() {
    for (const std::shared_ptr<RewardData>& reward : rewardData) reward->Apply();
}

void UiRewardReceiveScreenSeveralBehaviour::ShowSum(const UiCurrencyData& counter) const {
    // Empty means that no reward has this currency, which differs from a sum of zero. Rewards of
    // 50 and 25 show 75, a lone reward of 0 still shows its counter, and no match hides it.
    std::optional<float> sum;
    for (const std::shared_ptr<RewardData>& reward : rewardData) {
        const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
        if (currency && currency->currencyType == counter.currencyType) sum = sum.value_or(0.0f) + currency->value;
    }
    counter.root->SetActive(sum.has_value());
    counter.text->SetText(FloatExtension::ToShortFormat(sum.value_or(0.0f)));
}

}  // namespace Inkvale
