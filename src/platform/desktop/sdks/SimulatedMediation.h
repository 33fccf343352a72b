#pragma once

#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/Routine.h"
#include "platform/sdks/IMediationSdk.h"

namespace Inkvale {

class SceneObject;
class SimulatedAdView;

/// The desktop's ads: cards and a banner in the game's own style, marked as simulated. They run on unscaled time, and
/// each step is written to the journal.
class SimulatedMediation final : public Object, public IMediationSdk {
public:
    /// A player's ads are Manual. Finish and Skip close the card themselves, at its end or before it.
    enum class Mode { Finish, Skip, NoFill, Fail, Manual };

    void SetVerboseLogging(bool) override {}
    void SetCreativeDebuggerEnabled(bool) override {}
    void SetSdkKey(const std::string&) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void InitializeSdk() override;
    void SetHasUserConsent(bool hasConsent) override { hasUserConsent = hasConsent; }
    bool HasUserConsent() const override { return hasUserConsent; }
    std::string CountryCode() const override;
    std::string UserSegment() const override { return ""; }
    bool IsTablet() const override;
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& adUnit) override { RunRoutine(Load(&interstitial)); }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement) override {
        RunRoutine(Show(&interstitial, adUnit, placement));
    }
    void LoadRewardedAd(const std::string& adUnit) override { RunRoutine(Load(&rewarded)); }
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement) override {
        RunRoutine(Show(&rewarded, adUnit, placement));
    }

    void SetBannerWidth(const std::string&, int) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void CreateBanner(const std::string& adUnit, MediationBannerPosition position) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

    bool IsCardShown() const { return card != nullptr; }
    bool IsBannerShown() const { return bannerView != nullptr; }

    Mode mode = Mode::Manual;

private:
    bool HasFill() const;
    Routine Load(MediationCallbacks* format);
    Routine RefreshBanner();
    Routine Show(MediationCallbacks* format, std::string adUnit, std::string placement);
    void Record(const MediationCallbacks* format, std::string_view step, const std::string& placement) const;

    bool hasUserConsent = false;
    bool isCloseRequested = false;
    Ref<SimulatedAdView> card;
    Ref<SceneObject> bannerView;
    RoutineHandle bannerRefresh;
};

}  // namespace Inkvale
