#pragma once

#include <deque>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Routine.h"
#include "foundation/services/InitializationQueueConfiguration.h"
#include "foundation/services/InitializationStatus.h"
#include "foundation/services/ServiceClass.h"

namespace Inkvale {

/// Starts the framework services one at a time, in ascending order, and registers each in Services once it has
/// started. A service that fails, throws or stays silent too long stops the queue until ResumeAfterFailure.
class InitializationQueue final : public Object {
public:
    static InitializationQueue* Instance();

    template <class T>
    InitializationQueue& AddService() {
        return Declare({ServiceClass::Of<T>()});
    }
    template <class T>
    InitializationQueue& AddService(SceneObject* serviceTemplate) {
        return Declare({ServiceClass::Of<T>(), serviceTemplate});
    }
    template <class T>
    InitializationQueue& AddService(Asset* serviceAsset) {
        return Declare({ServiceClass::Of<T>(), nullptr, serviceAsset});
    }

    InitializationQueue& SetOnComplete(Callback<> callback);
    /// Hears warnings and failures, with the service.
    InitializationQueue& SetOnError(Callback<Object*, InitializationStatus> callback);

    /// Creates the declared services and starts the first. Call one of the two, once.
    void Apply(const InitializationQueueConfiguration* configuration);
    void Apply();

    /// For the error callback: goes on without the service that failed. Does nothing after a warning, or when that
    /// service forbids the game to start.
    void ResumeAfterFailure();

    /// Whether a service that would have been registered as T has failed.
    template <class T>
    bool HasFailed() const {
        return std::ranges::count(failedInterfaces, ServiceType::Of<T>()) > 0;
    }

    Event<Object*> OnServicePreInit;
    Event<> OnServicePostInit;

private:
    struct InitializableService {
        ServiceClass serviceClass;
        Ref<SceneObject> serviceTemplate;
        Ref<Asset> serviceAsset;
        ServiceInstance registerable;
        bool hasEnded = false;
    };
    using Entry = std::shared_ptr<InitializableService>;

    static ServiceInstance CreateService(const InitializableService& declared);

    InitializationQueue& Declare(InitializableService service);
    void StartNext();
    Routine FailWhenOverdue(Entry entry);
    void Complete(InitializableService& entry);
    void ReportError(InitializableService& entry, InitializationStatus status);
    void RegisterAndGoOn(const InitializableService& entry);

    Callback<> onComplete;
    Callback<Object*, InitializationStatus> onError;
    std::vector<InitializableService> services;
    std::deque<Entry> queue;
    /// Keeps alive the services that are not registered.
    std::vector<Entry> started;
    std::vector<ServiceType> failedInterfaces;
    float serviceTimeout = InitializationQueueConfiguration().serviceTimeout;
    bool canResume = false;
};

}  // namespace Inkvale
