#pragma once

namespace Inkvale {

/// The kit's reward screens and what they share: video buttons, the currency counter and the unlock popup.
void RegisterScreensTypes();

}  // namespace Inkvale
