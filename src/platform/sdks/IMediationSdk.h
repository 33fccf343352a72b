/*
 * Defines the boundary between the game and an ad SDK. Commands go in as virtual calls that return
 * nothing, and their outcome comes back later through the events of the format concerned. The
 * events are members of the interface itself, so a listener subscribes in the same way whichever
 * implementation is behind it.
 */
#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

namespace Inkvale {

// The numbers don't run from left to right in the middle row: Centered is 3, ahead of CenterLeft
// at 4 and CenterRight at 5. A position therefore can't be computed as row times three plus
// column.
INKVALE_ENUM(MediationBannerPosition, TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4,
             CenterRight = 5, BottomLeft = 6, BottomCenter = 7, BottomRight = 8);

struct MediationImpression {
    double revenue = 0;
    std::string networkName;
    std::string creativeIdentifier;
    std::string adUnitIdentifier;
    std::string placement;
};

struct MediationError {
    std::string message;
    std::string loadFailureInfo;
};

/// What the SDK reports of one format: on the main thread, and never inside the call that caused it.
struct MediationCallbacks {
    // Carries no ad unit, and neither do the other events except OnRevenuePaid, so load results of
    // two ad units of one format can't be told apart.
    Event<> OnLoaded;
    Event<const MediationError&> OnLoadFailed;
    Event<> OnDisplayed;
    // Takes the place of OnDisplayed. In the simulated SDK no OnHidden follows it, so whoever
    // waits for the end of a show must listen to both.
    Event<const MediationError&> OnDisplayFailed;
    Event<> OnClicked;
    Event<const MediationImpression&> OnRevenuePaid;
    Event<> OnRewardReceived;
    Event<> OnHidden;
};

/// The SDK that fetches and shows ads.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetVerboseLogging(bool isEnabled) = 0;
    virtual void SetCreativeDebuggerEnabled(bool isEnabled) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;
    virtual void InitializeSdk() = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual std::string UserSegment() const = 0;
    virtual bool IsTablet() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement) = 0;
    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement) = 0;

    virtual void SetBannerWidth(const std::string& adUnit, int points) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                         const std::string& value) = 0;
    /// From then on the banner refreshes by itself, and reports each load.
    virtual void CreateBanner(const std::string& adUnit, MediationBannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

    Event<> OnSdkInitialized;
    MediationCallbacks interstitial;
    MediationCallbacks rewarded;
    MediationCallbacks banner;
};

}  // namespace Inkvale
