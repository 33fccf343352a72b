#pragma once

#include <optional>
#include <vector>

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"
#include "core/settings/SettingsLink.h"

namespace Inkvale {

class WeaponSettings;

/// The playable modes and their weapons.
class GameModesInfo final : public Asset {
public:
    struct ModeInfo {
        void Fields(FieldVisitor& visit);

        GameMode mode = GameMode::None;
        int neededCompletedChapters = 0;
        std::vector<int> excludedFromRandomIndexes;
    };

    struct WeaponInfo {
        void Fields(FieldVisitor& visit);

        WeaponType type = WeaponType::None;
        SettingsLink<WeaponSettings> settings;
    };

    static std::optional<WeaponType> TryConvertModeToWeapon(GameMode mode);
    static std::optional<GameMode> TryConvertWeaponToMode(WeaponType weapon);

    void Fields(FieldVisitor& visit) override;

    /// By the chapters they need, ascending.
    std::vector<GameMode> Modes() const;
    /// Each of these logs a missing row, and answers null, 0 or nothing.
    const ModeInfo* GetModeInfo(GameMode mode) const;
    int GetNeededCompletedChapters(GameMode mode) const;
    std::vector<int> GetExcludedIndexes(GameMode mode) const;
    SettingsLink<WeaponSettings> GetSettings(WeaponType type) const;

    GameMode firstModeToPlay = GameMode::None;

private:
    std::vector<ModeInfo> modesInfos;
    std::vector<WeaponInfo> weaponInfos;
};

}  // namespace Inkvale
