#pragma once

namespace Inkvale {

class CameraOffsetSettings;
class PlayerData;
class UiHudTopSelector;

/// What the main menu and the screens behind it do alike.
namespace MenuUtility {

PlayerData& Player();
/// Shows the balances that belong in a menu, and has the HUD follow them.
void StartHud(const UiHudTopSelector& selector);
void MoveCamera(const CameraOffsetSettings& settings);

}  // namespace MenuUtility

}  // namespace Inkvale
