#include "uikit/flow/RegisterFlowTypes.h"

#include "engine/base/TypeRegistry.h"
#include "uikit/flow/RateUsPopup.h"
#include "uikit/flow/SettingsPopup.h"

namespace Inkvale {

void RegisterFlowTypes() {
    using namespace UiKit;
    // The game has settings of its own by the plain name.
    TypeRegistry::Add<RateUsSettings>("KitRateUsSettings");
    TypeRegistry::Add<RateUsService>("UiKit.RateUsService");
    TypeRegistry::Add<RateUsPopup>("UiKit.RateUsPopup");
    TypeRegistry::Add<SettingsPopupBase>("UiKit.SettingsPopupBase");
}

}  // namespace Inkvale
