#pragma once

#include <optional>

#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

/// What the attribution SDK starts from.
struct AppsFlyerSettings {
    std::string ApplicationIdentifier;
    std::string DeveloperKey;
    bool IsDebugEnabled = false;
};

/// The attribution SDK's keys, read from content.
class PnAppsFlyerSettings final : public AssetSingleton<PnAppsFlyerSettings> {
public:
    static const std::string& AppID() { return Instance()->appID; }
    static const std::string& DevKey() { return Instance()->devKey; }
    /// Without a value, the game's debug flag decides.
    static AppsFlyerSettings GetAppsFlyerSettings(std::optional<bool> isDebug = std::nullopt);

    void Fields(FieldVisitor& visit) override;

    std::string appID;
    std::string devKey;
    bool isDesignedForFamilies = false;
    /// Scheme and host of the cross-promotion tracking.
    std::string impressionEndpoint;
    std::string clickEndpoint;
};

}  // namespace Inkvale
