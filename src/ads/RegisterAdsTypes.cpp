/*
 * Registers the ads' types under the names by which they are looked up. Scene components go to
 * TypeRegistry and services to ServiceClass, so a new type has to be added to the list that fits
 * its kind.
 */
#include "ads/RegisterAdsTypes.h"

#include "ads/AdsSettings.h"
#include "ads/CustomAdsManager.h"
#include "ads/banner/BannerHelper.h"
#include "ads/banner/BannerMover.h"
#include "ads/mediation/MaxDebuggerService.h"
#include "engine/base/TypeRegistry.h"
#include "foundation/services/ServiceClass.h"

namespace Inkvale {

void RegisterAdsTypes() {
    TypeRegistry::Add<AdsSettings>("AdsSettings");
    TypeRegistry::Add<BannerHelper>("BannerHelper");
    TypeRegistry::Add<BannerMover>("BannerMover");

    ServiceClass::Register<CustomAdsManager>("CustomAdsManager");
    ServiceClass::Register<MaxDebuggerService>("MaxDebuggerService");
}

}  // namespace Inkvale
