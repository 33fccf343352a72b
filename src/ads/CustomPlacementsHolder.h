#pragma once

#include "engine/base/Object.h"

namespace Inkvale {

class IAdvertisingManagerSettings;

/// The game's own interstitial placements.
class CustomPlacementsHolder final : public Object {
public:
    /// Adds them with their parameters. It must run before the game has started, which one of them listens for.
    static void AddTo(IAdvertisingManagerSettings& settings);
    static bool IsBetweenSublevelsInterstitialAvailable(const std::string& placementName);
    static bool WasLoaderHidden(const std::string& placementName);

    CustomPlacementsHolder();

private:
    bool wasLoaderHidden = false;
};

}  // namespace Inkvale
