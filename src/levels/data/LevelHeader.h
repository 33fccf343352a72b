#pragma once

#include <vector>

#include "core/enums/GameMode.h"
#include "core/enums/LevelType.h"
#include "core/enums/WeaponType.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// The small half of a stored level, which says what it is. Its body has the same name.
class LevelHeader final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    /// The id by which the order names the level.
    std::string title;
    GameMode mode = GameMode::None;
    bool isDisabled = false;
    int projectilesCount = 0;
    WeaponType weaponType = WeaponType::None;
    LevelType levelType = LevelType::Simple;
    int stagesCount = 0;
    std::vector<int> stageProjectilesCount;
};

}  // namespace Inkvale
