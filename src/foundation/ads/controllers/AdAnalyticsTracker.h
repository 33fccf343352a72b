#pragma once

#include "foundation/ads/services/EventAdsImplementor.h"

namespace Inkvale {

/// Passes the ads' reports on to analytics. Of a banner, only the show, the click and the revenue go there.
class AdAnalyticsTracker {
public:
    static void SendAdRequested(const AdReport& report);
    static void SendAdRespond(const AdReport& report);
    static void SendImpressionDataReceive(const AdReport& report);
    static void SendAdShow(const AdReport& report, const std::string& placement);
    static void SendAdClick(const AdReport& report, const std::string& placement);
    static void SendAdExpire(const AdReport& report);
    static void SendAdAvailabilityCheck(const IAdvertisingService& service, AdModule adModule, bool isAvailable,
                                        const std::string& placement, std::string_view errorDescription);
};

}  // namespace Inkvale
