#pragma once

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"
#include "core/persistence/InfoHolder.h"

namespace Inkvale {

struct OpenModeInfo : HoldInfo<GameMode> {
    void Fields(FieldVisitor& visit);

    bool isOpen = false;
};

/// The game modes, and which of them are open.
class PlayerModesData {
public:
    PlayerModesData();

    static std::vector<GameMode> AllModes();
    /// Those that can be loaded.
    static std::vector<GameMode> Modes();
    static GameMode FirstModeToPlay();

    /// None when all are open.
    GameMode NextLockedMode() const;
    bool IsAllModesOpened() const { return NextLockedMode() == GameMode::None; }
    bool IsModeOpen(GameMode mode) const;
    bool IsWeaponOpen(WeaponType weapon) const;
    void OpenMode(GameMode openMode);
    void OpenAll();

private:
    InfoHolder<OpenModeInfo, GameMode> openModeHolder;
};

}  // namespace Inkvale
