#pragma once

namespace Inkvale {

/// Makes every class that content can name known, for the game, the driver and the bake's checks alike, and gives the
/// layers below what builds the game's services and runs its start-up.
void RegisterTypes();

}  // namespace Inkvale
