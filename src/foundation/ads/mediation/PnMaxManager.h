#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

class MaxPrivacyManager;

/// Starts the mediation SDK, and gives it the player's consent.
class PnMaxManager {
public:
    /// Calls back with true once the SDK has started and the player has answered. A second call takes the place of one
    /// that is still waiting.
    static void Initialize(MaxPrivacyManager* privacyManager, Callback<bool> onComplete);
    static void ShowMediationDebugger();
};

}  // namespace Inkvale
