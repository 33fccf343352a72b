#include "uikit/rewards/RegisterRewardsTypes.h"

#include "engine/base/TypeRegistry.h"
#include "foundation/services/ServiceClass.h"
#include "uikit/rewards/RewardsPool.h"

namespace Inkvale {

void RegisterRewardsTypes() {
    using namespace UiKit;
    TypeRegistry::Add<DefaultContentDatabase>("UiKit.DefaultContentDatabase");
    TypeRegistry::Add<RewardsPool>("UiKit.RewardsPool");
    ServiceClass::Register<DefaultContentDatabase>("DefaultContentDatabase");
    ServiceClass::Register<RewardsPool>("RewardsPool");
}

}  // namespace Inkvale
