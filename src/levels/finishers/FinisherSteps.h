#pragma once

#include <string>

#include "core/enums/GameMode.h"
#include "core/enums/ScreenType.h"
#include "engine/base/Callback.h"

namespace Inkvale {

/// The steps that the finishers share.
namespace FinisherSteps {

/// Calls back whether or not an advertisement was shown.
void ShowInterstitial(const std::string& placement, Callback<> next);
/// The interstitial that precedes a result, and a frame's pause after it.
void BeforeResult(Callback<> next);

GameMode LastPlayedMode();
/// Loads the mode's backdrop and shows the main menu.
void LoadMenu(GameMode mode);
/// Hides the room's screen, unloads the level, then loads the last played mode's backdrop and shows the main menu:
/// the way out of an event's room.
void LeaveForMenu(ScreenType room = ScreenType::None);
/// Loads and plays the level at which the player stands in that mode.
void PlayCurrentLevel(GameMode mode, bool isSublevel);

}  // namespace FinisherSteps

}  // namespace Inkvale
