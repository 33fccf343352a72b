#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace Inkvale {

/// The ways to send an event or set a user property: to every service, to one, or to several. A service is named by
/// the `TypeName` of its class.

/// In the order in which they are sent.
using EventParameters = OrderedMap<std::string, std::string>;
using AnalyticsServiceType = std::string;

class IEventLogger {
public:
    virtual ~IEventLogger() = default;
    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters) = 0;
};

class IUserPropertySetter {
public:
    virtual ~IUserPropertySetter() = default;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class ITypedEventLogger : public IEventLogger {
public:
    using IEventLogger::SendEvent;
    virtual void SendEvent(const AnalyticsServiceType& type, const std::string& eventName,
                           const EventParameters& parameters) = 0;
};

class ITypedUserPropertySetter : public IUserPropertySetter {
public:
    using IUserPropertySetter::SetUserProperty;
    virtual void SetUserProperty(const AnalyticsServiceType& type, const std::string& name,
                                 const std::string& value) = 0;
};

class IMultipleTypedEventLogger : public ITypedEventLogger {
public:
    using ITypedEventLogger::SendEvent;
    void SendEvent(const std::vector<AnalyticsServiceType>& types, const std::string& eventName,
                   const EventParameters& parameters) {
        for (const auto& type : types) SendEvent(type, eventName, parameters);
    }
};

class IMultipleTypedUserPropertySetter : public ITypedUserPropertySetter {
public:
    using ITypedUserPropertySetter::SetUserProperty;
    void SetUserProperty(const std::vector<AnalyticsServiceType>& types, const std::string& name,
                         const std::string& value) {
        for (const auto& type : types) SetUserProperty(type, name, value);
    }
};

}  // namespace Inkvale
