/*
 * Picks the skin a panel grants and keeps the cooldown between grants. The subclasses supply
 * lists, kind, timer key and duration; Initialize creates the timer from the key, and
 * MarkVideoWatched starts it. A pick tries the planned sequence first and then the filtered common
 * list.
 */
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"

#include "core/timers/FlexibleUiTimerTimeConverter.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

namespace Inkvale {
namespace {

constexpr auto NotInitialized = "The panel's cooldown is used before it is initialised";

}  // namespace

void AdsSkinPanelsSettings::Initialize(Callback<> onTimerRefreshCallback) {
    cooldownTimer.emplace(TimerPostfix(), true);
    cooldownTimer->Initialize();
    cooldownTimer->SetTimeOverCallback(std::move(onTimerRefreshCallback));
}

const RealtimeTimer& AdsSkinPanelsSettings::CooldownTimer() const {
    if (!cooldownTimer) throw std::logic_error(NotInitialized);
    return *cooldownTimer;
}

// The callback given here replaces the one set by Initialize, even when it is null, as it is in
// GrantVideoReward.
void AdsSkinPanelsSettings::MarkVideoWatched(Callback<> onTimerRefreshCallback) {
    if (!cooldownTimer) throw std::logic_error(NotInitialized);
    cooldownTimer->Start(ButtonCooldown());
    cooldownTimer->SetTimeOverCallback(std::move(onTimerRefreshCallback));
}

std::string AdsSkinPanelsSettings::UiTimeLeft() const {
    return CooldownTimer().ConvertTime(FlexibleUiTimerTimeConverter());
}

RewardList AdsSkinPanelsSettings::CommonAvailableRewards() const {
    return RewardDataUtility::Where(Rewards(), [this](const RewardData& reward) { return IsRewardAvailable(&reward); });
}

std::shared_ptr<RewardData> AdsSkinPanelsSettings::GetRandomReward(int showIndex) const {
    // With three sequence entries, shows 0 to 2 try the sequence and any other index goes straight
    // to the random pick; an unavailable entry falls through to it too.
    if (ShouldProposeSequenceReward(showIndex)) {
        if (auto reward = GetSequenceReward(showIndex); IsRewardAvailable(reward.get())) return reward;
    }
    return RewardDataUtility::GetRandomReward(CommonAvailableRewards());
}

bool AdsSkinPanelsSettings::ShouldProposeSequenceReward(int showIndex) const {
    return showIndex >= 0 && showIndex < std::ssize(SequenceRewards());
}

std::shared_ptr<RewardData> AdsSkinPanelsSettings::GetSequenceReward(int showIndex) const {
    if (ShouldProposeSequenceReward(showIndex)) return SequenceRewards()[showIndex];
    CustomDebug::Log("Wrong index");
    return nullptr;
}

bool AdsSkinPanelsSettings::IsRewardAvailable(const RewardData* data) const {
    if (data == nullptr || data->Type() != Kind()) {
        CustomDebug::LogFormat("Wrong check logic detected in {0} for reward data", Name());
        return false;
    }
    const auto* weaponSkin = dynamic_cast<const WeaponSkinReward*>(data);
    // For a shooter skin the cast gives null, so only the first test counts; a weapon skin must
    // also fit the selected weapon type.
    return data->IsAvailableForRewardPack() && (weaponSkin == nullptr || weaponSkin->FitsWeapon(availableWeaponType));
}

}  // namespace Inkvale
