#pragma once

#include "foundation/ads/manager/IAdvertisingNecessaryInfo.h"

namespace Inkvale {

/// The game's facts for the ad rules. It raises neither event.
class AdsNecessaryInfo final : public Object, public IAdvertisingNecessaryInfo {
public:
    bool IsPersonalDataDeleted() override;
    /// The levels finished; 0 during start-up.
    int CurrentPlayerLevel() override;
};

}  // namespace Inkvale
