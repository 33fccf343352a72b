/*
 * Enters the consent popup's controllers, settings and texts in the type registry, each under a
 * fixed string name. Content finds a type by that string, so it has to be called before such
 * content is loaded.
 */
#include "consent/RegisterConsentTypes.h"

#include "consent/UserConsentSettings.h"
#include "consent/popup/GDPRWindowController.h"
#include "consent/popup/HindiBlockController.h"
#include "consent/popup/HindiGlyph.h"
#include "consent/popup/IOSBridge.h"
#include "consent/texts/UTUDLocalizationSettings.h"
#include "consent/texts/UserConsentLocalization.h"
#include "engine/base/TypeRegistry.h"

namespace Inkvale {

void RegisterConsentTypes() {
    // The string is separate from the C++ name: renaming the class must leave it alone unless the
    // content that uses it changes too.
    TypeRegistry::Add<GDPRWindowController>("GDPRWindowController");
    TypeRegistry::Add<HindiBlockController>("HindiBlockController");
    // In a template, only a capitalised name is taken for a component.
    TypeRegistry::Add<HindiGlyph>("HindiGlyph");
    TypeRegistry::Add<IOSBridge>("IOSBridge");
    TypeRegistry::Add<IOSBridgeListener>("IOSBridgeListener");
    TypeRegistry::Add<UserConsentLocalization>("UserConsentLocalization");
    TypeRegistry::Add<UserConsentSettings>("UserConsentSettings");
    TypeRegistry::Add<UTUDLocalizationSettings>("UTUDLocalizationSettings");
}

}  // namespace Inkvale
