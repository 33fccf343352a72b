/*
 * Builds the settings object, fills in the services, the game's facts and the A/B records, and
 * registers it under the interface IAdvertisingManagerSettings.
 */
#include "foundation/ads/manager/AdvertisingManagerSettings.h"

#include "foundation/ads/editor/AdvertisingEditorSettings.h"
#include "foundation/ads/editor/EditorAdvertisingServiceImplementor.h"
#include "foundation/ads/mediation/MaxAdvertisingServiceImplementor.h"
#include "foundation/services/Services.h"

namespace Inkvale {

AdvertisingManagerSettings& AdvertisingManagerSettings::Register(
    std::vector<std::shared_ptr<IAdvertisingAbTestData>> records,
    std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo) {
    const auto settings = Make<AdvertisingManagerSettings>();
    settings->AdvertisingInfo = std::move(advertisingInfo);
    // The order of this list is the order of priority. The editor settings are dereferenced here,
    // so their instance has to exist before Register is called.
    settings->AdServices = {Make<EditorAdvertisingServiceImplementor>(*AdvertisingEditorSettings::Instance()),
                            Make<MaxAdvertisingServiceImplementor>()};
    settings->AbTestData = std::move(records);
    Services::CreateServiceSingleton<IAdvertisingManagerSettings, AdvertisingManagerSettings>(settings);
    return *settings;
}

}  // namespace Inkvale
