/*
 * Declares three interfaces and the classes behind them, as sample input for the initialization
 * queue. Each class describes itself through a static InitQueueService, which pairs a number with
 * the interface it serves. Callers then ask for the interface and need not know the class.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/services/IInitializableService.h"

namespace Inkvale {

/// Three small services and a stand-in, for TestInitializationQueue.
class IServiceA {
public:
    // Virtual, so that deleting an implementation through the interface is well defined.
    virtual ~IServiceA() = default;
    virtual void Test() const = 0;
};

class IServiceB {
public:
    virtual ~IServiceB() = default;
    virtual void Test() const = 0;
};

class IServiceC {
public:
    virtual ~IServiceC() = default;
    virtual const std::string& ObjectName() const = 0;
};

class ServiceA final : public Object, public IServiceA, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {10, ServiceType::Of<IServiceA>()}; }

    ServiceA();
    void InitializeService(IServiceContainer& container, Callback<> onComplete, ErrorCallback onError) override;
    void Test() const override;
};

/// Stands in for ServiceA where a configuration names it.
class ServiceAMock final : public Object, public IServiceA {
public:
    // Taken from ServiceA, so the number and the interface of the two cannot drift apart. Unlike
    // ServiceA, this class has no InitializeService.
    static InitQueueServiceAttribute InitQueueService() { return ServiceA::InitQueueService(); }

    void Test() const override;
};

class ServiceB final : public Object, public IServiceB, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {1, ServiceType::Of<IServiceB>()}; }

    ServiceB();
    void InitializeService(IServiceContainer& container, Callback<> onComplete, ErrorCallback onError) override;
    void Test() const override;
};

// A Component, unlike the other two, so it belongs to a scene object and can be given a template.
class ServiceC final : public Component, public IServiceC, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {-1, ServiceType::Of<IServiceC>()}; }

    void InitializeService(IServiceContainer& container, Callback<> onComplete, ErrorCallback onError) override;
    const std::string& ObjectName() const override { return Name(); }
};

}  // namespace Inkvale
