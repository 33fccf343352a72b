#include "ads/RegisterAdsTypes.h"

#include "ads/CustomAdsManager.h"
#include "foundation/services/ServiceClass.h"

namespace Inkvale {

void RegisterAdsTypes() {
    ServiceClass::Register<CustomAdsManager>("CustomAdsManager");
}

}  // namespace Inkvale
