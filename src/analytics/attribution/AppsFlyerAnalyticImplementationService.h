/*
 * Implements the analytics interface by handing the event's name and parameters on unchanged, with
 * no queue, filter or state of its own.
 */
#pragma once

#include "core/analytics/IAnalyticImplementationService.h"
#include "foundation/analytics/attribution/PnAppsFlyerManager.h"

namespace Inkvale {

/// Sends straight to the attribution SDK.
class AppsFlyerAnalyticImplementationService final : public Object, public IAnalyticImplementationService {
public:
    void LogEvent(const std::string& eventName, const EventParameters& parameters) override {
        PnAppsFlyerManager::LogRichEvent(eventName, parameters);
    }
};

}  // namespace Inkvale
