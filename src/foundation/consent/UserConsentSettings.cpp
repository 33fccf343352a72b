/*
 * Names the asset's fields for a visitor and decides whether the form's start date is respected.
 */
#include "foundation/consent/UserConsentSettings.h"

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "foundation/appinfo/BuildInfo.h"

namespace Inkvale {

void UserConsentSettings::Fields(FieldVisitor& visit) {
    visit("isCmpEnabled", isCmpEnabled);
    visit("ignoreCMPDate", ignoreCMPDate);
    visit("termsLink", termsLink);
    visit("privacyLink", privacyLink);
    visit("companyName", companyName);
    visit("companyLogo", companyLogo);
    visit("sharkLogo", sharkLogo);
    visit("popupTemplate", popupTemplate);
    // CMPDate() joins these three. Each defaults to 1, so a date left unset lies in the distant
    // past and holds nothing back.
    visit("cmpDay", cmpDay);
    visit("cmpMonth", cmpMonth);
    visit("cmpYear", cmpYear);
}

bool UserConsentSettings::IgnoreCmpDate() const {
    // Debug builds behave as if the flag were set.
    return ignoreCMPDate || BuildInfo::IsDebugBuild();
}

}  // namespace Inkvale
