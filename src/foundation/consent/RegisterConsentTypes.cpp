/*
 * Adds the consent popup's components and the consent settings and text types to the type
 * registry, each under a fixed name.
 */
#include "foundation/consent/RegisterConsentTypes.h"

#include "engine/base/TypeRegistry.h"
#include "foundation/consent/UserConsentSettings.h"
#include "foundation/consent/popup/GDPRWindowController.h"
#include "foundation/consent/popup/HindiBlockController.h"
#include "foundation/consent/popup/HindiGlyph.h"
#include "foundation/consent/popup/IOSBridge.h"
#include "foundation/consent/texts/UTUDLocalizationSettings.h"
#include "foundation/consent/texts/UserConsentLocalization.h"

namespace Inkvale {

void RegisterConsentTypes() {
    // The names are separate string literals, so renaming a class does not change the name it is
    // registered under. UserConsentManager fetches this component from the popup it instantiates.
    TypeRegistry::Add<GDPRWindowController>("GDPRWindowController");
    TypeRegistry::Add<HindiBlockController>("HindiBlockController");
    // In a template, only a capitalised name is taken for a component.
    TypeRegistry::Add<HindiGlyph>("HindiGlyph");
    TypeRegistry::Add<IOSBridge>("IOSBridge");
    TypeRegistry::Add<IOSBridgeListener>("IOSBridgeListener");
    TypeRegistry::Add<UserConsentLocalization>("UserConsentLocalization");
    // UserConsentManager looks up an asset of this type in its constructor and throws when there
    // is none.
    TypeRegistry::Add<UserConsentSettings>("UserConsentSettings");
    TypeRegistry::Add<UTUDLocalizationSettings>("UTUDLocalizationSettings");
}

}  // namespace Inkvale
