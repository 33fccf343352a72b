#include "ads/RegisterAdsTypes.h"

#include "ads/AdsSettings.h"
#include "ads/CustomAdsManager.h"
#include "ads/mediation/MaxDebuggerService.h"
#include "engine/base/TypeRegistry.h"
#include "foundation/ads/editor/AdvertisingEditorCanvas.h"
#include "foundation/ads/editor/BannerView.h"
#include "foundation/ads/mediation/MaxPrivacyManager.h"
#include "foundation/ads/mediation/PnMaxSettings.h"
#include "foundation/ads/mediation/ShowDebugMediation.h"
#include "foundation/services/ServiceClass.h"
#include "platform/desktop/sdks/SimulatedAdView.h"

namespace Inkvale {

void RegisterAdsTypes() {
    TypeRegistry::Add<AdsSettings>("AdsSettings");
    TypeRegistry::Add<AdvertisingEditorCanvas>("AdvertisingEditorCanvas");
    TypeRegistry::Add<AdvertisingEditorSettings>("AdvertisingEditorSettings");
    TypeRegistry::Add<BannerView>("BannerView");
    TypeRegistry::Add<MaxPrivacyManager>("MaxPrivacyManager");
    TypeRegistry::Add<PnMaxSettings>("PnMaxSettings");
    TypeRegistry::Add<SimulatedAdView>("SimulatedAdView");
    TypeRegistry::Add<ShowDebugMediation>("ShowDebugMediation");

    ServiceClass::Register<CustomAdsManager>("CustomAdsManager");
    ServiceClass::Register<MaxDebuggerService>("MaxDebuggerService");
    ServiceClass::Register<MaxPrivacyManager>("MaxPrivacyManager");
}

}  // namespace Inkvale
