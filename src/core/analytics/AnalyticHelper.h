#pragma once

#include <string_view>

namespace Inkvale {

/// The hooks through which the timed events report their course. No analytics service takes these events.
class AnalyticHelper {
public:
    static void SendLiveOpsStartEvent(std::string_view liveOpsName, std::string_view eventId) {
        SendLiveOpsEvent("event_start", liveOpsName, eventId, {});
    }
    static void SendLiveOpsCompleteEvent(std::string_view liveOpsName, std::string_view eventId) {
        SendLiveOpsEvent("event_complete", liveOpsName, eventId, {});
    }
    static void SendLiveOpsFinishEvent(std::string_view liveOpsName, std::string_view eventId,
                                       std::string_view positionNumber) {
        SendLiveOpsEvent("event_end", liveOpsName, eventId, positionNumber);
    }

private:
    static void SendLiveOpsEvent(std::string_view eventType, std::string_view liveOpsName, std::string_view eventId,
                                 std::string_view positionNumber) {}
};

}  // namespace Inkvale
