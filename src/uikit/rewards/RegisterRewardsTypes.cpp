#include "uikit/rewards/RegisterRewardsTypes.h"

#include "engine/base/TypeRegistry.h"
#include "foundation/services/ServiceClass.h"
#include "uikit/rewards/PrizePool.h"
#include "uikit/rewards/RewardsPool.h"

namespace Inkvale {

void RegisterRewardsTypes() {
    using namespace UiKit;
    TypeRegistry::Add<DefaultContentDatabase>("UiKit.DefaultContentDatabase");
    TypeRegistry::Add<RewardsPool>("UiKit.RewardsPool");
    // Started by a host that still uses it, never by the start-up queue.
    TypeRegistry::Add<PrizePoolManager>("PrizePoolManager");
    ServiceClass::Register<DefaultContentDatabase>("DefaultContentDatabase");
    ServiceClass::Register<RewardsPool>("RewardsPool");
}

}  // namespace Inkvale
