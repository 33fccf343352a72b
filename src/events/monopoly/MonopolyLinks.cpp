/*
 * Visits the links to the two settings assets and fetches the loaded set as a section of the
 * settings hub.
 */
#include "events/monopoly/MonopolyLinks.h"

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void MonopolyLinks::Fields(FieldVisitor& visit) {
    visit("settings", settings);
    visit("visualSettings", visualSettings);
}

const MonopolyLinks& MonopolyLinks::Get() {
    return IngameData::Settings().Section<MonopolyLinks>();
}

}  // namespace Inkvale
