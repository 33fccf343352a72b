#pragma once

#include "core/settings/SettingsLink.h"

namespace Inkvale {

class FieldVisitor;
class MonopolySettings;
class MonopolyVisualSettings;

/// The dice board's files, linked from the group "monopoly" of `settings/IngameData`.
/// Its folder adds it to the hub as it registers its types.
struct MonopolyLinks {
    void Fields(FieldVisitor& visit);

    /// Those of the loaded hub.
    static const MonopolyLinks& Get();

    SettingsLink<MonopolySettings> settings;
    SettingsLink<MonopolyVisualSettings> visualSettings;
};

}  // namespace Inkvale
