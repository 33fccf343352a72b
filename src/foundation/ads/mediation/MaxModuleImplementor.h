/*
 * Turns the mediation SDK's callbacks for one ad format into the reports of the base class, and
 * keeps an ad loading. A derived class supplies Load and calls SubscribeTo with its format's
 * callbacks. Its Load should go through BeginLoad before the SDK is asked, since that stamps the
 * time from which the answer's delay is counted. A failed load schedules another with a growing
 * wait, while a failed display loads again at once.
 */
#pragma once

#include <cmath>

#include "engine/base/DateTime.h"
#include "foundation/ads/mediation/MaxUtils.h"
#include "foundation/ads/services/ModuleImplementors.h"
#include "foundation/scheduling/Scheduler.h"
#include "platform/sdks/IMediationSdk.h"

namespace Inkvale {

/// What the three formats share: the cycle of loads with its back-off, and the timing of the reports.
template <class Base>
class MaxModuleImplementor : public Base {
protected:
    MaxModuleImplementor(IAdvertisingService& service, std::string adUnit) : Base(service), adUnit(std::move(adUnit)) {}

    virtual void Load() = 0;

    void SubscribeTo(MediationCallbacks& callbacks) {
        callbacks.OnLoaded.Add(this, &MaxModuleImplementor::Sdk_OnLoaded);
        callbacks.OnLoadFailed.Add(this, &MaxModuleImplementor::Sdk_OnLoadFailed);
        callbacks.OnDisplayed.Add(this, &MaxModuleImplementor::ReportShown);
        callbacks.OnDisplayFailed.Add(this, &MaxModuleImplementor::Sdk_OnDisplayFailed);
        callbacks.OnClicked.Add(this, [this] { this->Invoke_OnAdClick(adUnit); });
    }

    void BeginLoad() {
        isLoaded = false;
        requestDate = DateTime::Now();
    }

    // The delay is how long the ad lay ready, from the SDK's answer to its display.
    void ReportShown() {
        this->Invoke_OnAdShow(AdActionResultType::Success, MillisecondsSince(responseDate), "", adUnit);
    }

    void ReportRevenue(const MediationImpression& impression) {
        this->Invoke_OnImpressionDataReceive(MaxUtils::GetRevenueInfo(this->AdModule(), impression), adUnit,
                                             static_cast<float>(impression.revenue));
    }

    const std::string adUnit;
    bool isLoaded = false;

private:
    // The difference is clamped before the cast, because converting a double outside the range of
    // int is undefined behaviour.
    static int MillisecondsSince(DateTime date) {
        constexpr double Limit = std::numeric_limits<int>::max();
        return static_cast<int>(
            std::nearbyint(std::clamp((DateTime::Now() - date).TotalMilliseconds(), -Limit, Limit)));
    }

    static std::string Describe(const MediationError& error) {
        return error.message + " Info: " + error.loadFailureInfo;
    }

    void Sdk_OnLoaded() {
        isLoaded = true;
        responseDate = DateTime::Now();
        // The next failure starts again from the shortest wait.
        retryAttempt = 0;
        this->Invoke_OnAdRespond(MillisecondsSince(requestDate), AdActionResultType::Success, "", adUnit);
    }

    void Sdk_OnLoadFailed(const MediationError& error) {
        constexpr int LongestBackOff = 6;
        responseDate = DateTime::Now();
        // The exponent stops at 6, so failures in a row wait 2, 4, 8, 16, 32 and 64 seconds, and
        // then 64 each time.
        retryAttempt = std::min(retryAttempt + 1, LongestBackOff);
        Scheduler::Instance()->CallMethodWithDelay(this, &MaxModuleImplementor::Load,
                                                   static_cast<float>(1 << retryAttempt));
        this->Invoke_OnAdRespond(MillisecondsSince(requestDate), AdActionResultType::Error, Describe(error), adUnit);
    }

    void Sdk_OnDisplayFailed(const MediationError& error) {
        Load();
        // BeginLoad restarts requestDate but leaves responseDate alone, so the delay still runs
        // from the last answer of the SDK.
        this->Invoke_OnAdShow(AdActionResultType::Error, MillisecondsSince(responseDate), Describe(error), adUnit);
    }

    int retryAttempt = 0;
    DateTime requestDate = DateTime::Now();
    DateTime responseDate = DateTime::Now();
};

}  // namespace Inkvale
