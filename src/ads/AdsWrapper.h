#pragma once

#include "foundation/contracts/IAdvertisingManager.h"

namespace Inkvale {

/// For testers: while one of two keys is stored, every request is answered at once and no ad is shown.
class AdsWrapper {
public:
    static bool IsAvailableForVideo();
    static bool IsAvailableForInterstitial();
    static AdActionResultType ResultType();

    /// Either key counts for every module.
    static bool IsAvailableForModule(AdModule) { return IsAvailableForInterstitial() || IsAvailableForVideo(); }
    static void ShowAdsTryShowAdByModule(AdModule adModule, const AdCallback& callback);
};

}  // namespace Inkvale
