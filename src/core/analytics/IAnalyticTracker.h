#pragma once

namespace Inkvale {

/// Turns the flow of levels into analytics events.
class IAnalyticTracker {
public:
    virtual ~IAnalyticTracker() = default;

    /// Whether the finish events of an abandoned level wait for the next start.
    virtual bool IsNeedToSendEventOnStart() const = 0;
};

}  // namespace Inkvale
