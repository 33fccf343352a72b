#pragma once

#include <string>

#include "core/enums/GameMode.h"
#include "core/enums/LevelType.h"
#include "core/enums/WeaponType.h"
#include "engine/base/Object.h"

namespace Inkvale {

/// What is known of a level before its place in the order is looked up.
struct LevelDescription {
    GameMode mode = GameMode::None;
    int index = 0;
    /// Set only for a level that was asked for by its title.
    std::string requestedTitle;
    bool isEditor = false;
    WeaponType weaponType = WeaponType::None;
    GameMode sceneMode = GameMode::None;
    LevelType levelType = LevelType::None;
    int projectilesCount = 0;
    bool isPremiumProposalScene = false;
    bool isSublevel = false;
};

/// Says what the loaded level is and where it stands in its mode's order. Only the environment writes it.
class LevelContext final : public Object {
public:
    /// For a backdrop scene, the mode whose backdrop it is.
    GameMode mode = GameMode::None;
    /// Counts the mode's sublevels.
    int index = 0;
    /// Empty unless the level was asked for by its title.
    std::string requestedTitle;
    bool isEditor = false;
    int colorProfileIndex = 0;
    /// This load continues a level already started: the next sublevel, or a reload.
    bool isSublevelContinued = false;
    WeaponType weaponType = WeaponType::None;
    int projectilesCount = 0;
    /// None for a playable level.
    GameMode sceneMode = GameMode::None;
    bool isProposalSceneFromRewardData = false;
    bool isFirstSublevel = false;
    bool isEndOfLevel = false;
    int sublevelsCount = 0;
    int sublevelIndex = 0;
    int chapterIndex = 0;
    bool isBonusLevel = false;
    bool isHostagesLevel = false;
    bool isSceneMode = false;
    bool isBossLevel = false;
    /// The ink allowance.
    float pathDistance = 0;
    /// The level's position in its chapter.
    int levelLocalIndex = 0;
    LevelType levelType = LevelType::None;
};

}  // namespace Inkvale
