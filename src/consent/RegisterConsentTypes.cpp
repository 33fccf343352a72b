#include "consent/RegisterConsentTypes.h"

#include "consent/UserConsentSettings.h"
#include "consent/popup/GDPRWindowController.h"
#include "consent/popup/HindiBlockController.h"
#include "consent/popup/hindiGlyph.h"
#include "consent/popup/iOSBridge.h"
#include "consent/texts/UTUDLocalizationSettings.h"
#include "consent/texts/UserConsentLocalization.h"
#include "engine/base/TypeRegistry.h"

namespace Inkvale {

void RegisterConsentTypes() {
    TypeRegistry::Add<GDPRWindowController>("GDPRWindowController");
    TypeRegistry::Add<HindiBlockController>("HindiBlockController");
    TypeRegistry::Add<hindiGlyph>("hindiGlyph");
    TypeRegistry::Add<iOSBridge>("iOSBridge");
    TypeRegistry::Add<iOSBridgeListener>("iOSBridgeListener");
    TypeRegistry::Add<UserConsentLocalization>("UserConsentLocalization");
    TypeRegistry::Add<UserConsentSettings>("UserConsentSettings");
    TypeRegistry::Add<UTUDLocalizationSettings>("UTUDLocalizationSettings");
}

}  // namespace Inkvale
