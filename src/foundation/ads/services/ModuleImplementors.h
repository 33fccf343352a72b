/*
 * Abstract bases that pin down which ad module an SDK's implementor answers for and leave the
 * showing to the SDK's own subclass. Code that holds a plain EventAdsImplementor asks AdModule and
 * IsAvailable; both are final here, and IsAvailable forwards to the module's own check, which the
 * subclass must write. The show methods differ from module to module, so a caller needs the
 * concrete base to start an ad.
 */
#pragma once

#include "foundation/ads/services/EventAdsImplementor.h"

namespace Inkvale {

/// The bases of an SDK's implementors, one for each module.
class InterstitialModuleImplementor : public EventAdsImplementor {
public:
    Inkvale::AdModule AdModule() const final { return Inkvale::AdModule::Interstitial; }
    bool IsAvailable() const final { return IsInterstitialAvailable(); }
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;

protected:
    using EventAdsImplementor::EventAdsImplementor;
};

class RewardedVideoModuleImplementor : public EventAdsImplementor {
public:
    Inkvale::AdModule AdModule() const final { return Inkvale::AdModule::RewardedVideo; }
    bool IsAvailable() const final { return IsVideoAvailable(); }
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placementName) = 0;

protected:
    using EventAdsImplementor::EventAdsImplementor;
};

class BannerModuleImplementor : public EventAdsImplementor {
public:
    Inkvale::AdModule AdModule() const final { return Inkvale::AdModule::Banner; }
    bool IsAvailable() const final { return IsBannerAvailable(); }
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placementName) = 0;
    virtual void HideBanner() = 0;

protected:
    using EventAdsImplementor::EventAdsImplementor;
};

class CrossPromoModuleImplementor : public EventAdsImplementor {
public:
    // Answers Interstitial as well, so the module alone doesn't tell this from
    // InterstitialModuleImplementor; the type does. Its show method takes no placement.
    Inkvale::AdModule AdModule() const final { return Inkvale::AdModule::Interstitial; }
    bool IsAvailable() const final { return IsInterstitialAvailable(); }
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;

protected:
    using EventAdsImplementor::EventAdsImplementor;
};

}  // namespace Inkvale
