/*
 * Builds the editor's ad service out of one module for each supported format. The constructor
 * creates the modules from the settings, SupportedAdsModules hands them out, and Initialize
 * reports success and then starts their first loads. The module classes differ in the canvas
 * method they call and the settings they pass; loading and reloading come from
 * EditorModuleImplementor.
 */
#include "foundation/ads/editor/EditorAdvertisingServiceImplementor.h"

#include "foundation/ads/editor/EditorModuleImplementor.h"
#include "foundation/diagnostics/NotImplementedException.h"

namespace Inkvale {

namespace {

class EditorInterstitial final : public EditorModuleImplementor<InterstitialModuleImplementor> {
public:
    EditorInterstitial(IAdvertisingService& service, const AdvertisingEditorSettings& settings)
        : EditorModuleImplementor(service, settings, settings.interstitialModuleSettings) {}

    bool IsInterstitialAvailable() const override { return isLoaded; }
    void ShowInterstitial(const std::string& placement) override {
        // OnShown binds the callback to this module, so isLoaded is cleared when a successful show
        // is reported, not when the show is requested.
        AdvertisingEditorCanvas::Instance()->ShowInterstitial(placement, settings.videoSettings, moduleSettings,
                                                              OnShown());
    }
};

class EditorRewardedVideo final : public EditorModuleImplementor<RewardedVideoModuleImplementor> {
public:
    EditorRewardedVideo(IAdvertisingService& service, const AdvertisingEditorSettings& settings)
        : EditorModuleImplementor(service, settings, settings.rewardedVideoModuleSettings) {}

    bool IsVideoAvailable() const override { return isLoaded; }
    void ShowVideo(const std::string& placement) override {
        AdvertisingEditorCanvas::Instance()->ShowRewardedVideo(placement, settings.videoSettings, moduleSettings,
                                                               OnShown());
    }
};

class EditorBanner final : public EditorModuleImplementor<BannerModuleImplementor> {
public:
    EditorBanner(IAdvertisingService& service, const AdvertisingEditorSettings& settings)
        : EditorModuleImplementor(service, settings, settings.customBannerSettings) {}

    bool IsBannerAvailable() const override { return isLoaded; }
    void ShowBanner(const std::string& placement) override {
        // The settings come from the full object, because moduleSettings is a reference to the
        // base type and lacks the banner's size and position.
        AdvertisingEditorCanvas::Instance()->ShowBanner(placement, settings.customBannerSettings, OnShown());
    }
    // AdModule() is the inherited method here, not a default value of the enum, so the canvas is
    // told which module to hide.
    void HideBanner() override { AdvertisingEditorCanvas::Instance()->Hide(AdModule(), AdActionResultType::Success); }
};

std::shared_ptr<EventAdsImplementor> CreateImplementor(AdModule adModule, IAdvertisingService& service,
                                                       const AdvertisingEditorSettings& settings) {
    switch (adModule) {
        case AdModule::RewardedVideo: return Make<EditorRewardedVideo>(service, settings);
        case AdModule::Banner: return Make<EditorBanner>(service, settings);
        case AdModule::Interstitial: return Make<EditorInterstitial>(service, settings);
        default: throw NotImplementedException(std::string(EnumName(adModule)));
    }
}

}  // namespace

EditorAdvertisingServiceImplementor::EditorAdvertisingServiceImplementor(const AdvertisingEditorSettings& settings) {
    for (const AdModule adModule : settings.SupportedModules())
        implementors.push_back(CreateImplementor(adModule, *this, settings));
}

std::vector<Ref<EventAdsImplementor>> EditorAdvertisingServiceImplementor::SupportedAdsModules() {
    return {implementors.begin(), implementors.end()};
}

void EditorAdvertisingServiceImplementor::Initialize() {
    // Success is announced before the modules are started, so listeners hear it ahead of the ad
    // responses that the loads below bring.
    OnServiceInitialized.Raise(this, InitializationStatus::Success);
    for (const auto& implementor : implementors) {
        // The list holds the common base type, so a cast is needed to reach Initialize; a module
        // without that interface is skipped.
        if (auto* initializer = dynamic_cast<IAdsInitializer*>(implementor.get())) initializer->Initialize();
    }
}

}  // namespace Inkvale
