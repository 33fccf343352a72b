#pragma once

#include "core/enums/WeaponType.h"
#include "core/rewards/RewardData.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// The base of the settings that say which rewards a proposal offers.
class RewardPackSettings : public Asset {
public:
    /// Refuses the skins of other weapons than `availableWeaponType`.
    virtual bool IsRewardDataAvailable(const RewardData* data) const;
    void SetupWeaponType(WeaponType weaponType) { availableWeaponType = weaponType; }

    /// Those that can still be granted and that this pack allows.
    RewardList SelectAvailableRewardData(const RewardList& rewards) const;
    void FillAvailableReward(const RewardList& rewards, RewardList& resultList) const;

    /// Set before each show; None allows every weapon.
    WeaponType availableWeaponType = WeaponType::None;
};

}  // namespace Inkvale
