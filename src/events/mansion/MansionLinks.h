#pragma once

#include "core/settings/SettingsLink.h"

namespace Inkvale {

class MansionRewardPackSettings;

/// The mansion's file of the settings hub, the plain link "mansionRewardPackSettings", which its folder adds to the
/// hub as it registers its types.
namespace MansionLinks {

/// That of the loaded hub.
const SettingsLink<MansionRewardPackSettings>& Get();

}  // namespace MansionLinks

}  // namespace Inkvale
