/*
 * Lists the saved fields by name for a visitor; the strings are separate from the member names
 * they match.
 */
#include "foundation/ads/editor/AdModuleSettings.h"

namespace Inkvale {

void AdCloseStatusHotKey::Fields(FieldVisitor& visit) {
    visit("hotkey", hotkey);
    visit("closeResultType", closeResultType);
}

void AdModuleSettings::Fields(FieldVisitor& visit) {
    visit("firstLoadDelay", firstLoadDelay);
    visit("reloadDelay", reloadDelay);
    visit("hotKeys", hotKeys);
}

}  // namespace Inkvale
