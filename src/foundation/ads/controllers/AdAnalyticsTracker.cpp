/*
 * Turns ad reports into calls on the common analytics events, picking from each report the fields
 * that its event takes. The methods are static and keep no state, so the caller supplies
 * everything, including the placement where one is needed. A report must carry a service, because
 * the service's name is read from it without a check.
 */
#include "foundation/ads/controllers/AdAnalyticsTracker.h"

#include "foundation/ads/services/IAdvertisingService.h"
#include "foundation/analytics/CommonEvents.h"

namespace Inkvale {

namespace {

// These strings are what analytics receives as the ad type, so changing one splits the figures. A
// rewarded video goes out as "video", not under its enum name.
std::string_view TypeOf(const AdReport& report) {
    switch (report.adModule) {
        case AdModule::Banner: return "banner";
        case AdModule::Interstitial: return "interstitial";
        case AdModule::RewardedVideo: return "video";
        default: return "None";
    }
}

}  // namespace

void AdAnalyticsTracker::SendAdRequested(const AdReport& report) {
    if (report.adModule != AdModule::Banner)
        CommonEvents::SendAdRequest(report.service->ServiceName(), TypeOf(report), report.adIdentifier);
}

void AdAnalyticsTracker::SendAdRespond(const AdReport& report) {
    if (report.adModule == AdModule::Banner) return;
    CommonEvents::SendAdRespond(report.service->ServiceName(), TypeOf(report), report.delay, EnumName(report.result),
                                report.errorDescription, report.adIdentifier);
}

// There is no test of the module here, so revenue from banners is passed on as well.
void AdAnalyticsTracker::SendImpressionDataReceive(const AdReport& report) {
    CommonEvents::SendImpressionData(report.service->ServiceName(), report.impressionJsonData, report.adIdentifier,
                                     report.revenue);
}

// Sent for failed shows too: the result and the error description tell them apart from successful
// ones.
void AdAnalyticsTracker::SendAdShow(const AdReport& report, const std::string& placement) {
    CommonEvents::SendAdShow(report.service->ServiceName(), TypeOf(report), EnumName(report.result), report.delay,
                             report.errorDescription, report.adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdClick(const AdReport& report, const std::string& placement) {
    CommonEvents::SendAdClick(report.service->ServiceName(), TypeOf(report), report.adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdExpire(const AdReport& report) {
    if (report.adModule != AdModule::Banner)
        CommonEvents::SendAdExpire(report.service->ServiceName(), TypeOf(report), report.delay, report.adIdentifier);
}

// Takes the service and module directly, as a check may happen when there is no ad report to read
// them from.
void AdAnalyticsTracker::SendAdAvailabilityCheck(const IAdvertisingService& service, AdModule adModule,
                                                 bool isAvailable, const std::string& placement,
                                                 std::string_view errorDescription) {
    // Here the module goes on as the enum value itself, not as the string from TypeOf.
    if (adModule != AdModule::Banner)
        CommonEvents::SendAdAvailabilityCheck(service.ServiceName(), adModule, isAvailable, placement,
                                              errorDescription);
}

}  // namespace Inkvale
