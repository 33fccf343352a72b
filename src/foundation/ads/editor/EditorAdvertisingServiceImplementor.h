#pragma once

#include "foundation/ads/services/IAdvertisingService.h"

namespace Inkvale {

class AdvertisingEditorSettings;

/// Ads for work on the ad module itself. It declares itself unsupported, so the game never serves from it: its timers
/// would stand still under the pause that an ad causes.
class EditorAdvertisingServiceImplementor final : public Object, public IAdvertisingService {
public:
    /// The settings must outlive it.
    explicit EditorAdvertisingServiceImplementor(const AdvertisingEditorSettings& settings);

    bool IsSupportedByCurrentPlatform() const override { return false; }
    std::string ServiceName() const override { return "editor"; }
    std::vector<Ref<EventAdsImplementor>> SupportedAdsModules() override;
    bool IsAsyncInitializationEnabled() const override { return true; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    void Initialize() override;

private:
    std::vector<std::shared_ptr<EventAdsImplementor>> implementors;
};

}  // namespace Inkvale
