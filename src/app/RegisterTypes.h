#pragma once

namespace Inkvale {

/// Makes every class that content can name known, for the game, the driver and the bake's checks alike.
void RegisterTypes();

}  // namespace Inkvale
