#pragma once

#include "engine/base/Journal.h"
#include "platform/IMobileAnalytics.h"

namespace Inkvale {

/// Writes events to the journal. Nothing leaves the machine.
class RecordedAnalytics final : public IMobileAnalytics {
public:
    void ReportEvent(std::string_view name, const Json& parameters) override {
        Journal::Record(JournalKind::Analytics, std::string(name), parameters);
    }
    void SendEventsBuffer() override {}
};

}  // namespace Inkvale
