/*
 * Starts the backend through FirebaseManager and reports the result through OnServiceInitialized.
 * A device id that comes early is kept and becomes the user id once the modules have started; if
 * there is none by then, it is requested.
 */
#include "foundation/analytics/backend/FirebaseAnalyticsServiceImplementor.h"

#include "engine/base/Fields.h"
#include "engine/base/ThreadPool.h"
#include "foundation/device/DeviceInfo.h"

namespace Inkvale {

void FirebaseAnalyticsServiceImplementor::SetDeviceId(const std::string& deviceId) {
    savedDeviceId = deviceId;
    if (isInitialized) SetUserId(deviceId);
}

void FirebaseAnalyticsServiceImplementor::Initialize() {
    // Subscribed before the start, so that the event is not missed if the modules finish within
    // the call.
    OnInitialize.AddOnce(this, &FirebaseAnalyticsServiceImplementor::Manager_OnInitialize);
    if (!FirebaseManager::Initialize(settings)) OnServiceInitialized.Raise(this, InitializationStatus::Failed);
}

void FirebaseAnalyticsServiceImplementor::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    SendEvent(eventName, ToJson(parameters));
}

void FirebaseAnalyticsServiceImplementor::SendEvent(const std::string& eventName, const Json& parameters) {
    // The module is looked up on the calling thread; the captured shared pointer and copies stay
    // valid until the worker has run.
    ThreadPool::Run([analytics = GetModule<IFirebaseAnalytics>(), eventName, parameters] {
        analytics->LogEvent(eventName, parameters);
    }).Forget();
}

void FirebaseAnalyticsServiceImplementor::Manager_OnInitialize() {
    OnInitialize.Remove(this, &FirebaseAnalyticsServiceImplementor::Manager_OnInitialize);
    // Set before the request below: SetDeviceId passes an id on only while this is true, and would
    // otherwise just save the reply.
    isInitialized = true;
    if (savedDeviceId.empty()) {
        DeviceInfo::RequestDeviceId({this, [this](const std::string& deviceId) { SetDeviceId(deviceId); }});
    } else {
        SetUserId(savedDeviceId);
    }
    OnServiceInitialized.Raise(this, InitializationStatus::Success);
}

}  // namespace Inkvale
