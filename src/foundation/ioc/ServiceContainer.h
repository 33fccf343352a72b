#pragma once

#include "foundation/ioc/IServiceContainer.h"

namespace Inkvale {

enum class ServiceContainerMode { RuntimeMultiThread = 0 };

struct ServiceContainerOptions {
    ServiceContainerMode mode = ServiceContainerMode::RuntimeMultiThread;
    /// Whether a scope also disposes the transient services that it made.
    bool captureDisposableTransientServices = false;
    /// Whether a constructor may be given null for a service that nobody provides.
    bool allowToInjectDefaults = false;
};

/// The inversion-of-control container. A service that keeps a share of it keeps it alive until `Dispose`.
class ServiceContainer final : public IServiceContainer {
public:
    explicit ServiceContainer(ServiceContainerOptions options = {});

    using IServiceProvider::GetService;

    int Count() const override { return engine->Count(); }
    void AddService(const ServiceDescriptor& descriptor) override { engine->AddService(descriptor); }
    bool RemoveService(const ServiceDescriptor& descriptor) override { return engine->RemoveService(descriptor); }
    ServiceInstance GetService(ServiceType type) override { return engine->GetService(type); }
    std::shared_ptr<IServiceScope> CreateScope() override { return engine->CreateScope(); }
    void Dispose() override { engine->Dispose(); }

private:
    std::shared_ptr<IServiceContainer> engine;
};

}  // namespace Inkvale
