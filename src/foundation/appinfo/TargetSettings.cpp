/*
 * Ties the settings blocks to the names they are visited under, and picks the block of the store
 * that PlatformInfo names at compile time. Each string passed to visit belongs to the member
 * beside it, so renaming one breaks the match with data stored under the old name.
 */
#include "foundation/appinfo/TargetSettings.h"

#include "engine/base/Fields.h"
#include "foundation/appinfo/PlatformInfo.h"
#include "foundation/diagnostics/NotImplementedException.h"

namespace Inkvale {

void TargetSettings::PlatformSettings::Fields(FieldVisitor& visit) {
    visit("applicationIdentifier", applicationIdentifier);
    visit("applicationName", applicationName);
    visit("applicationCompany", applicationCompany);
    visit("engineProjectId", engineProjectId);
    visit("versionName", versionName);
}

const TargetSettings::PlatformSettings& TargetSettings::Settings() {
    switch (PlatformInfo::AndroidTarget()) {
        case AndroidTarget::GooglePlay: return Instance()->androidSettings;
        case AndroidTarget::Amazon: return Instance()->amazonSettings;
        case AndroidTarget::Huawei: return Instance()->huaweiSettings;
        // None and Samsung have no block, so they throw here instead of borrowing another store's
        // texts.
        default: throw NotImplementedException();
    }
}

void TargetSettings::Fields(FieldVisitor& visit) {
    visit("iosSettings", iosSettings);
    visit("androidSettings", androidSettings);
    visit("amazonSettings", amazonSettings);
    visit("huaweiSettings", huaweiSettings);
}

}  // namespace Inkvale
