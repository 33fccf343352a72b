#pragma once

#include "engine/base/Object.h"
#include "foundation/ads/manager/IAdvertisingNecessaryInfo.h"

namespace Inkvale {

/// The kit's facts for the ad rules: its level is the statistics' level number, which starts at 1.
class KitAdsInfo final : public Object, public IAdvertisingNecessaryInfo {
public:
    bool IsPersonalDataDeleted() override { return false; }
    int CurrentPlayerLevel() override;
};

}  // namespace Inkvale
