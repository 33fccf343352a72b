#pragma once

namespace Inkvale {

/// Sets the language that the player last chose, or else the device's, and stores every later change.
void RestoreLanguage();

}  // namespace Inkvale
