/*
 * Gives the field visitor a name for each link and fetches the section from the loaded settings;
 * the names tie the members to the data.
 */
#include "events/boltreach/BoltreachLinks.h"

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void BoltreachLinks::Fields(FieldVisitor& visit) {
    visit("liveOpsLevelsOrder", liveOpsLevelsOrder);
    visit("currencyAnnouncerSettings", currencyAnnouncerSettings);
    visit("settings", settings);
    visit("visualSettings", visualSettings);
}

const BoltreachLinks& BoltreachLinks::Get() {
    return IngameData::Settings().Section<BoltreachLinks>();
}

}  // namespace Inkvale
