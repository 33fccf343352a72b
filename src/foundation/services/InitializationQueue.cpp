#include "foundation/services/InitializationQueue.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "foundation/services/IInitializableService.h"
#include "foundation/services/Services.h"

namespace Inkvale {

InitializationQueue* InitializationQueue::Instance() {
    return &ClassWide<InitializationQueue>();
}

InitializationQueue& InitializationQueue::SetOnComplete(Callback<> callback) {
    onComplete = std::move(callback);
    return *this;
}

InitializationQueue& InitializationQueue::SetOnError(Callback<Object*, InitializationStatus> callback) {
    onError = std::move(callback);
    return *this;
}

void InitializationQueue::Apply(const InitializationQueueConfiguration* configuration) {
    serviceTimeout = configuration->serviceTimeout;
    for (const auto& binding : configuration->serviceBindings) {
        if (const ServiceClass* serviceClass = ServiceClass::Find(binding.serviceClass)) {
            Declare({*serviceClass, binding.serviceTemplate, binding.serviceAsset});
        } else {
            Log::Error("Type {} doesn't exists. Check your Initialization Queue Configurator", binding.serviceClass);
        }
    }
    Apply();
}

void InitializationQueue::Apply() {
    queue.clear();
    for (InitializableService service : services) {
        RunGuarded([&] { service.registerable = CreateService(service); });
        if (service.registerable) {
            queue.push_back(std::make_shared<InitializableService>(std::move(service)));
        } else {
            Log::Error("The service {} could not be created and is skipped",
                       service.serviceClass.serviceType.DisplayName());
        }
    }
    std::ranges::stable_sort(queue, {}, [](const Entry& entry) { return entry->serviceClass.attribute.order; });
    StartNext();
}

void InitializationQueue::ResumeAfterFailure() {
    if (std::exchange(canResume, false)) StartNext();
}

ServiceInstance InitializationQueue::CreateService(const InitializableService& declared) {
    const ServiceClass& serviceClass = declared.serviceClass;
    if (serviceClass.attribute.sharedInstance) return serviceClass.attribute.sharedInstance();
    if (declared.serviceTemplate) {
        const Ref<SceneObject> object = Instantiate(declared.serviceTemplate);
        object->isPersistent = true;
        return serviceClass.findOn(*object);
    }
    return declared.serviceAsset ? declared.serviceAsset : serviceClass.create();
}

InitializationQueue& InitializationQueue::Declare(InitializableService service) {
    services.push_back(std::move(service));
    return *this;
}

void InitializationQueue::StartNext() {
    if (queue.empty()) return onComplete();
    const Entry entry = started.emplace_back(queue.front());
    queue.pop_front();
    OnServicePreInit.Raise(entry->registerable.Get());

    auto* const service = entry->registerable.As<IInitializableService>();
    if (!service) return Complete(*entry);
    try {
        // `started` owns the entry; a share here would let a service that keeps its callbacks keep itself alive.
        InitializableService* const own = entry.get();
        service->InitializeService(
            Services::Container(), {this, [this, own] { Complete(*own); }},
            {this, [this, own](IInitializableService*, InitializationStatus status) { ReportError(*own, status); }});
    } catch (...) {
        Log::CurrentException();
        ReportError(*entry, InitializationStatus::Failed);
    }
    RunRoutine(FailWhenOverdue(entry));
}

Routine InitializationQueue::FailWhenOverdue(Entry entry) {
    for (float waited = 0; !entry->hasEnded && waited < serviceTimeout;) {
        co_await Wait::Frame();
        const auto* service = entry->registerable.As<IInitializableService>();
        waited = service && service->IsWaitingForPlayer() ? 0 : waited + Time::UnscaledDeltaTime();
    }
    if (entry->hasEnded) co_return;
    Log::Error("The service {} did not report in time", entry->serviceClass.serviceType.DisplayName());
    ReportError(*entry, InitializationStatus::Failed);
}

void InitializationQueue::Complete(InitializableService& entry) {
    if (!std::exchange(entry.hasEnded, true)) RegisterAndGoOn(entry);
}

void InitializationQueue::ReportError(InitializableService& entry, InitializationStatus status) {
    if (std::exchange(entry.hasEnded, true)) return;
    if (status != InitializationStatus::Warning) {
        Log::Error("The service {} failed to start", entry.serviceClass.serviceType.DisplayName());
        if (const auto& bindTo = entry.serviceClass.attribute.bindTo) failedInterfaces.push_back(*bindTo);
        const auto* service = entry.registerable.As<IInitializableService>();
        canResume = !service || !service->HaltsStartUpOnFailure();
    }
    onError(entry.registerable.Get(), status);
    if (status == InitializationStatus::Warning) RegisterAndGoOn(entry);
}

void InitializationQueue::RegisterAndGoOn(const InitializableService& entry) {
    const std::optional<ServiceType>& bindTo = entry.serviceClass.attribute.bindTo;
    IServiceContainer& container = Services::Container();
    // A shared instance may have registered itself already.
    if (bindTo && container.GetService(*bindTo) != entry.registerable) {
        RunGuarded([&] {
            container.CreateService(entry.serviceClass.serviceType)
                .SetImplementationInstance(entry.registerable)
                .BindTo(*bindTo)
                .AsSingleton();
        });
    }
    OnServicePostInit.Raise();
    StartNext();
}

}  // namespace Inkvale
