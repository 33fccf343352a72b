#pragma once

#include "foundation/playgames/IGpgsSettings.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

/// The authored Play Games registration. It counts as enabled only in a build for Google Play.
class PnGPGSSettings final : public AssetSingleton<PnGPGSSettings>, public IGpgsSettings {
public:
    void Fields(FieldVisitor& visit) override;

    bool IsGpgsEnabled() const override;
    std::string AppId() const override { return appId; }
    std::string WebClientId() const override { return webClientId; }

private:
    bool isGpgsEnabled = false;
    std::string appId;
    std::string webClientId;
};

}  // namespace Inkvale
