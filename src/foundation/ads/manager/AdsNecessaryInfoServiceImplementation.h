#pragma once

#include "engine/base/Ref.h"
#include "foundation/ads/manager/IAdvertisingNecessaryInfo.h"

namespace Inkvale {

class IPrivacyManager;
class IStatisticsManager;

/// Takes the facts from the framework's services. It passes on a service's notices from the first time it is asked.
class AdsNecessaryInfoServiceImplementation final : public Object, public IAdvertisingNecessaryInfo {
public:
    bool IsPersonalDataDeleted() override;
    /// -1 without a statistics manager.
    int CurrentPlayerLevel() override;

private:
    Ref<IPrivacyManager> privacyManager;
    Ref<IStatisticsManager> statisticsManager;
};

}  // namespace Inkvale
