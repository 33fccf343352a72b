#pragma once

#include <string>

#include "core/enums/GameMode.h"
#include "core/level/LevelResult.h"

namespace Inkvale {

/// The families of game modes, and the player's standing in each.
namespace GameModeExtension {

/// The two premium scenes that reuse a plain one are not among them.
constexpr bool IsSceneMode(GameMode mode) {
    using enum GameMode;
    return mode == ShopScene || mode == RouletteScene || mode == MenuScene || mode == ForcemeterScene ||
           mode == PremiumShopScene;
}

/// The menu counts as one too.
constexpr bool IsProposalSceneMode(GameMode mode) {
    return IsSceneMode(mode);
}

constexpr bool IsExcludedFromLoad(GameMode mode) {
    using enum GameMode;
    return mode == UaLandscapeMode || mode == ForcemeterScene || mode == MenuScene || mode == RouletteScene;
}

/// The aiming modes.
constexpr bool IsBoltreachLiveOps(GameMode mode) {
    using enum GameMode;
    return mode == BoltreachLegacyAcid || mode == BoltreachLegacyGravygun || mode == BoltreachLegacyPortalgun ||
           mode == BoltreachLegacyShotgun || mode == BoltreachLegacySniper;
}

constexpr bool IsPlayable(GameMode mode) {
    return mode == GameMode::Draw || IsBoltreachLiveOps(mode);
}

/// Whether this result takes the mode on to its next sublevel. In the aiming modes an offer counts as a level.
constexpr bool IsAdvancedBy(GameMode mode, LevelResult result) {
    return IsBoltreachLiveOps(mode) ? LevelResultExtension::IsLevelOrProposalAccomplished(result)
                                    : LevelResultExtension::IsLevelAccomplished(result);
}

constexpr bool IsDrawingMode(GameMode mode) {
    return mode == GameMode::Draw || mode == GameMode::UaLandscapeMode;
}

bool IsModeOpen(GameMode mode);
/// Counts sublevels.
int GetCurrentLevelIndex(GameMode mode);
int GetFinishedLevels(GameMode mode);
void ResetFinishedLevels(GameMode mode);
/// The number of the level that is played next; empty for a locked mode.
std::string UiHeaderText(GameMode mode);

}  // namespace GameModeExtension

}  // namespace Inkvale
