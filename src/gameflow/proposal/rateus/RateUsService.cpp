#include "gameflow/proposal/rateus/RateUsService.h"

#include <optional>
#include <string>

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/persistence/StoredValues.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/settings/IngameData.h"
#include "engine/base/Journal.h"
#include "engine/text/Localization.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

namespace {

std::shared_ptr<RewardData> Reward() {
    return IngameData::Settings().commonRewardSettings->rateUsRewardData.RewardData();
}

}  // namespace

RateUsService::RateUsService(IAbTestService* abTestService) : abTestService(abTestService) {}

bool RateUsService::IsRated() const {
    return CustomPreferenceStore::GetBool(PrefsKeys::PlayerInfo::IsRated);
}

void RateUsService::RateApplication() {
    CustomPreferenceStore::SetBool(PrefsKeys::PlayerInfo::IsRated, true);
}

bool RateUsService::IsAvailable() const {
    return Params().isEnabled && Params().isCustomRateUsAvailable;
}

std::string RateUsService::UiRewardText() const {
    const std::shared_ptr<RewardData> reward = Reward();
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get()))
        return Format(CurrencyReward::UiPlusRewardFormat, currency->value);
    CustomDebug::LogFormat("UiRewardText not implemented in {0} for rewardDataType = {1}", "RateUsService",
                           reward ? reward->Type() : RewardType::None);
    return {};
}

void RateUsService::HoldReward() {
    if (!IsRewardAvailable() || !Reward()) return;
    CustomPreferenceStore::SetBool(PrefsKeys::Proposal::RateUsHeldReward, true, true);
}

bool RateUsService::IsRewardHeld() const {
    return CustomPreferenceStore::GetBool(PrefsKeys::Proposal::RateUsHeldReward);
}

void RateUsService::ApplyReward() {
    const std::shared_ptr<RewardData> reward = Reward();
    if (!reward) return;
    // A rating that leaves the game unrated earns the gift again at a later showing: the showing's stored date names
    // the gift.
    const std::optional<DateTime> shown = StoredValues::Date(PrefsKeys::Proposal::RateUsProposingData);
    const Journal::Claim claim(Journal::IsOpen() ? "rateus:" + (shown ? shown->ToString() : std::string("unshown"))
                                                 : std::string());
    reward->Open();
    reward->Apply();
    CustomPreferenceStore::DeleteKey(PrefsKeys::Proposal::RateUsHeldReward);
    CustomPreferenceStore::Commit();
}

std::string RateUsService::GetDescriptionText(bool isRated) const {
    if (!IsRewardAvailable()) return Localization::Translate("loc_rateus_description_no_reward");
    return Localization::Translate(isRated ? "loc_rateus_description_second" : "loc_rateus_description_first");
}

const RateUsService::AbTestParams& RateUsService::Params() const {
    return abTestService->CommonData().rateUsData;
}

}  // namespace Inkvale
