#pragma once

#include <optional>

#include "core/enums/WeaponType.h"
#include "core/rewards/RewardData.h"
#include "core/timers/RealtimeTimer.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// A panel of the skin screens that grants a random skin for a video and then cools down.
class AdsSkinPanelsSettings : public Asset {
public:
    /// Must run before the cooldown is asked about.
    void Initialize(Callback<> onTimerRefreshCallback = nullptr);
    void MarkVideoWatched(Callback<> onTimerRefreshCallback);
    bool IsCoolDownExpired() const { return CooldownTimer().IsTimeOver(); }
    std::string UiTimeLeft() const;
    virtual float ButtonCooldown() const = 0;

    RewardList CommonAvailableRewards() const;
    bool IsAnyCommonRewardAvailable() const { return !CommonAvailableRewards().empty(); }
    /// The sequence's skin for this show if it is available, otherwise a random one; null when all are owned.
    std::shared_ptr<RewardData> GetRandomReward(int showIndex) const;
    bool ShouldProposeSequenceReward(int showIndex) const;
    std::shared_ptr<RewardData> GetSequenceReward(int showIndex) const;
    bool IsRewardAvailable(const RewardData* data) const;
    void SetAvailableWeaponType(WeaponType weaponType) { availableWeaponType = weaponType; }

private:
    virtual std::string_view TimerPostfix() const = 0;
    virtual RewardType Kind() const = 0;
    virtual RewardList Rewards() const = 0;
    virtual RewardList SequenceRewards() const = 0;

    /// Throws std::logic_error before Initialize.
    const RealtimeTimer& CooldownTimer() const;

    std::optional<RealtimeTimer> cooldownTimer;
    WeaponType availableWeaponType = WeaponType::None;
};

}  // namespace Inkvale
