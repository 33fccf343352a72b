/*
 * Offers one place to send events and properties from, whether or not the processor exists yet.
 * The overrides wrap their arguments in an entry and hand it to Send, so new and stored entries
 * take the same path to the processor. The constructor fills the caches from the preferences.
 */
#pragma once

#include <optional>

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"
#include "foundation/analytics/pipeline/EventLoggers.h"
#include "foundation/services/InitQueueServiceAttribute.h"

namespace Inkvale {

class IAnalyticsProcessor;

// The overloads for several types call the typed one for each name, so an event for two services
// becomes two entries, each sent or stored on its own.
class IAnalyticsManager : public IMultipleTypedEventLogger, public IMultipleTypedUserPropertySetter {};

/// Takes events and properties at any time. Until the processor exists it stores them, also across restarts; they go
/// out ahead of the next one of their kind.
class AnalyticsManager final : public Object, public IAnalyticsManager {
public:
    static Ref<IAnalyticsManager> Instance();
    static InitQueueServiceAttribute InitQueueService() { return {-999, ServiceType::Of<IAnalyticsManager>()}; }

    AnalyticsManager();

    using IAnalyticsManager::SendEvent;
    using IAnalyticsManager::SetUserProperty;
    // The missing type stands for the services available when the entry is passed on, not when
    // this was called.
    void SendEvent(const std::string& eventName, const EventParameters& parameters) override {
        Send(CachedEvent{std::nullopt, eventName, parameters});
    }
    void SendEvent(const AnalyticsServiceType& type, const std::string& eventName,
                   const EventParameters& parameters) override {
        Send(CachedEvent{type, eventName, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Send(CachedUserProperty{std::nullopt, name, value});
    }
    void SetUserProperty(const AnalyticsServiceType& type, const std::string& name, const std::string& value) override {
        Send(CachedUserProperty{type, name, value});
    }

private:
    struct CachedEvent {
        void Fields(FieldVisitor& visit);
        void PassTo(IAnalyticsProcessor& processor) const;

        // Stored as text: if a service's class is renamed, entries still waiting under the old
        // name find no service, and the processor logs an error.
        std::optional<AnalyticsServiceType> type;
        std::string eventName;
        EventParameters parameters;
    };

    struct CachedUserProperty {
        void Fields(FieldVisitor& visit);
        void PassTo(IAnalyticsProcessor& processor) const;

        std::optional<AnalyticsServiceType> type;
        std::string name;
        std::string value;
    };

    void Send(CachedEvent event);
    void Send(CachedUserProperty property);

    std::vector<CachedEvent> cachedEvents;
    std::vector<CachedUserProperty> cachedUserProperties;
};

}  // namespace Inkvale
