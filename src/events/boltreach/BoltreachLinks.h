#pragma once

#include "core/settings/SettingsLink.h"

namespace Inkvale {

class FieldVisitor;
class BoltreachSettings;
class BoltreachVisualSettings;
class CurrencyAnnouncerSettings;
class LevelsOrder;

/// The spin-off's files, linked from the group "boltreach" of `settings/IngameData`: the order of the
/// aiming modes' levels, the announcer of its currency, its settings and its looks.
/// Its folder adds it to the hub as it registers its types.
struct BoltreachLinks {
    void Fields(FieldVisitor& visit);

    /// Those of the loaded hub.
    static const BoltreachLinks& Get();

    SettingsLink<LevelsOrder> liveOpsLevelsOrder;
    SettingsLink<CurrencyAnnouncerSettings> currencyAnnouncerSettings;
    SettingsLink<BoltreachSettings> settings;
    SettingsLink<BoltreachVisualSettings> visualSettings;
};

}  // namespace Inkvale
