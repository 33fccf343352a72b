/*
 * Passes events and user properties to the platform's backend, with event parameters first reduced
 * to numbers and strings. Null parameters and an empty object both go out as null.
 */
#include "foundation/analytics/backend/FirebaseAnalyticsImplementation.h"

#include "platform/Platform.h"
#include "platform/sdks/IAnalyticsBackend.h"

namespace Inkvale {

namespace {

// Numbers and strings stay as they are. A true becomes the string "True", and anything else, such
// as an array, becomes a string with its JSON text.
Json ToParameter(const Json& value) {
    if (value.IsNumber() || value.IsString()) return value;
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.Dump();
}

}  // namespace

void FirebaseAnalyticsImplementation::LogEvent(const std::string& name, const Json& parameters) {
    if (parameters.IsNull() || parameters.AsObject().empty()) return Platform::Backend().LogEvent(name, nullptr);
    Json converted = Json::MakeObject();
    for (const auto& [key, value] : parameters.AsObject()) converted[key] = ToParameter(value);
    Platform::Backend().LogEvent(name, converted);
}

void FirebaseAnalyticsImplementation::SetUserProperty(const std::string& name, const std::string& value) {
    Platform::Backend().SetUserProperty(name, value);
}

}  // namespace Inkvale
