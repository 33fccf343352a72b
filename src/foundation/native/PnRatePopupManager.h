#pragma once

namespace Inkvale {

/// The store's own rating popup, which this platform does not have.
class PnRatePopupManager {
public:
    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};

}  // namespace Inkvale
