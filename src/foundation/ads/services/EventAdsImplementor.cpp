/*
 * Packs the arguments of each ad event into an AdReport and raises the matching event. The
 * format's implementor passes in what it alone knows, and every method ends in Raise, which adds
 * the service and the module, so callers need not supply them.
 */
#include "foundation/ads/services/EventAdsImplementor.h"

#include "foundation/ads/services/IAdvertisingService.h"

namespace Inkvale {

void EventAdsImplementor::Invoke_OnImpressionDataReceive(std::string impressionJsonData, std::string adIdentifier,
                                                         float revenue) {
    // Designated initialisers must follow the order in which AdReport declares its members, and
    // members left out take their defaults.
    Raise(OnImpressionDataReceive, {.adIdentifier = std::move(adIdentifier),
                                    .impressionJsonData = std::move(impressionJsonData),
                                    .revenue = revenue});
}

void EventAdsImplementor::Invoke_OnAdRequested(std::string adIdentifier) {
    Raise(OnAdRequested, {.adIdentifier = std::move(adIdentifier)});
}

// The delay comes before the result here, but after it in Invoke_OnAdShow. MaxModuleImplementor
// passes the milliseconds from request to answer, and reports failed loads here as well, with a
// description.
void EventAdsImplementor::Invoke_OnAdRespond(int delay, AdActionResultType result, std::string errorDescription,
                                             std::string adIdentifier) {
    Raise(OnAdRespond, {.adIdentifier = std::move(adIdentifier),
                        .result = result,
                        .delay = delay,
                        .errorDescription = std::move(errorDescription)});
}

void EventAdsImplementor::Invoke_OnAdShow(AdActionResultType result, int delay, std::string errorDescription,
                                          std::string adIdentifier) {
    Raise(OnAdShow, {.adIdentifier = std::move(adIdentifier),
                     .result = result,
                     .delay = delay,
                     .errorDescription = std::move(errorDescription)});
}

// A report of closing carries no delay of its own. The rewarded video passes Success once the
// reward has come, and Skip for a video closed without one.
void EventAdsImplementor::Invoke_OnAdHide(AdActionResultType result, std::string errorDescription,
                                          std::string adIdentifier) {
    Raise(OnAdHide,
          {.adIdentifier = std::move(adIdentifier), .result = result, .errorDescription = std::move(errorDescription)});
}

void EventAdsImplementor::Invoke_OnAdClick(std::string adIdentifier) {
    Raise(OnAdClick, {.adIdentifier = std::move(adIdentifier)});
}

void EventAdsImplementor::Invoke_OnAdExpire(int delay, std::string adIdentifier) {
    Raise(OnAdExpire, {.adIdentifier = std::move(adIdentifier), .delay = delay});
}

// The report is taken by value, so that it can be completed here. It is gone when this method
// returns, so a listener that needs it longer must copy it rather than keep the reference.
void EventAdsImplementor::Raise(const Event<const AdReport&>& event, AdReport report) const {
    // A plain pointer to the service, which the report does not own.
    report.service = &advertisingService;
    report.adModule = AdModule();
    event.Raise(report);
}

}  // namespace Inkvale
