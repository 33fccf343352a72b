/*
 * Fetches the mansion's settings link from the loaded settings hub by its type.
 */
#include "events/mansion/MansionLinks.h"

#include "core/settings/IngameData.h"

namespace Inkvale {

const SettingsLink<MansionRewardPackSettings>& MansionLinks::Get() {
    return IngameData::Settings().Section<SettingsLink<MansionRewardPackSettings>>();
}

}  // namespace Inkvale
