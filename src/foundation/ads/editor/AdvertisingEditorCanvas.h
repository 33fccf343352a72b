/*
 * Shows banners and full-screen ads inside the editor and reports what became of them. An ad
 * module passes a placement, its settings and a callback to one of the show methods. The callback
 * brings the result of the show, while the close travels separately through the static
 * OnEditorAdHide event, which names the module so that listeners can pick out their own.
 */
#pragma once

#include <map>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "foundation/ads/editor/AdvertisingEditorSettings.h"
#include "foundation/ads/editor/SimpleTimer.h"

namespace Inkvale {

class BannerView;
class Button;
class UiText;

/// Draws the editor's ads. Left Shift shows the last banner again, and left Control drops it as if the network had
/// gone.
class AdvertisingEditorCanvas final : public Behaviour {
public:
    using ShowCallback = Callback<AdActionResultType, int, std::string, std::string>;

    // EditorModuleImplementor passes this to Invoke_OnAdHide as the identifier of the closed ad,
    // whatever the format.
    static constexpr auto AdIdentifier = "adIdentifier";
    static inline Event<> OnShowBanner;
    static inline Event<> OnHideBanner;
    // Static, so a module can subscribe in its constructor before there is a canvas, and the
    // listeners stay when the canvas is built again.
    static inline Event<AdModule, AdActionResultType> OnEditorAdHide;

    /// Built on first use, and again after it was destroyed.
    static Ref<AdvertisingEditorCanvas> Instance();

    void Fields(FieldVisitor& visit) override;

    void ShowBanner(const std::string& placement, const CustomBannerSettings& settings, const ShowCallback& callback);
    void ShowInterstitial(const std::string& placement, const VideoSettings& video, const AdModuleSettings& settings,
                          const ShowCallback& callback);
    void ShowRewardedVideo(const std::string& placement, const VideoSettings& video, const AdModuleSettings& settings,
                           const ShowCallback& callback);
    void Hide(AdModule adModule, AdActionResultType result);

private:
    // Holds copies, not references, so the banner can be shown again after the arguments of the
    // first call are gone.
    struct BannerRequest {
        std::string placement;
        CustomBannerSettings settings;
        ShowCallback callback;
    };

    void Awake() override;
    void Update() override;
    void Begin(const AdModuleSettings& settings, const ShowCallback& callback);
    void ShowFullScreen(const std::string& placement, const VideoSettings& video, const AdModuleSettings& settings,
                        const ShowCallback& callback);
    void Close(AdActionResultType result);
    void CloseButton_OnClick();

    Ref<Button> closeButton;
    Ref<BannerView> bannerView;
    Ref<SceneObject> fullScreenView;
    Ref<UiText> moduleText;
    Ref<UiText> timerText;
    Ref<UiText> placementText;
    Ref<SceneObject> eventSystemTemplate;

    SimpleTimer timer;
    SimpleTimer interstitialCloseButtonTimer;
    AdModule currentModule = AdModule::None;
    std::map<AdModule, std::vector<AdCloseStatusHotKey>> moduleHotKeys;
    bool shouldTimersUseUnscaledDeltaTime = false;
    // Empty while there is no banner to show again.
    std::optional<BannerRequest> lastBanner;
};

}  // namespace Inkvale
