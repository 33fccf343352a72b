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
    // In a template, only a capitalised name is taken for a component.
    TypeRegistry::Add<hindiGlyph>("HindiGlyph");
    TypeRegistry::Add<iOSBridge>("IOSBridge");
    TypeRegistry::Add<iOSBridgeListener>("IOSBridgeListener");
    TypeRegistry::Add<UserConsentLocalization>("UserConsentLocalization");
    TypeRegistry::Add<UserConsentSettings>("UserConsentSettings");
    TypeRegistry::Add<UTUDLocalizationSettings>("UTUDLocalizationSettings");
}

}  // namespace Inkvale
