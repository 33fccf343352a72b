/*
 * Holds one block of identifying texts per store and gives static access to the block that fits
 * the build. Callers use the shortcuts, which go through Settings() to the asset's instance.
 */
#pragma once

#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

/// What the game is called in each store.
class TargetSettings final : public AssetSingleton<TargetSettings> {
public:
    struct PlatformSettings {
        void Fields(FieldVisitor& visit);

        std::string applicationIdentifier;
        std::string applicationName;
        std::string applicationCompany;
        std::string engineProjectId;
        std::string versionName;
    };

    /// Those of the store that this build is made for.
    static const PlatformSettings& Settings();
    // Like the other shortcuts, this throws for a store without a block, and its reference points
    // into the settings instance.
    static const std::string& ApplicationIdentifier() { return Settings().applicationIdentifier; }
    static const std::string& ApplicationName() { return Settings().applicationName; }
    static const std::string& ApplicationCompany() { return Settings().applicationCompany; }
    static const std::string& EngineProjectId() { return Settings().engineProjectId; }
    static const std::string& VersionName() { return Settings().versionName; }

    void Fields(FieldVisitor& visit) override;

private:
    PlatformSettings iosSettings;
    // Another store needs a block here, a line in Fields and a case in Settings().
    PlatformSettings androidSettings;
    PlatformSettings amazonSettings;
    PlatformSettings huaweiSettings;
};

}  // namespace Inkvale
