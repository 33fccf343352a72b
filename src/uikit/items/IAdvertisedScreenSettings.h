#pragma once

#include <string>

#include "uikit/items/IScreenSettings.h"

namespace Inkvale::UiKit {

/// Settings of a screen that offers a rewarded video. A flow does not go to such a screen at a level where the
/// placement shows nothing.
class IAdvertisedScreenSettings : public virtual IScreenSettings {
public:
    virtual std::string Placement() const = 0;
};

/// Settings of a screen that draws its prize from the rewards pool.
class IRewardedScreenSettings : public virtual IScreenSettings {
public:
    virtual bool ShouldSkipReservedReward() const = 0;
    virtual bool ShouldReserveReward() const = 0;
};

/// Settings of a screen that an interstitial comes before.
class IBeforeScreenSettings : public virtual IScreenSettings {
public:
    virtual std::string BeforeScreenAdPlacement() const = 0;
    virtual bool ShouldUseTransitionOnInterstitial() const = 0;
    virtual int TransitionViewIndex() const = 0;
};

/// Settings of a screen that an interstitial follows.
class IAfterScreenSettings : public virtual IScreenSettings {
public:
    virtual std::string AfterScreenAdPlacement() const = 0;
    virtual bool ShouldUseTransitionOnInterstitial() const = 0;
    virtual int TransitionViewIndex() const = 0;
};

}  // namespace Inkvale::UiKit
