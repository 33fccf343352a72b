#pragma once

#include "framework/host/AppHostPluginsHub.h"
#include "framework/host/AppLifecycleDispatcher.h"
#include "framework/host/HostEvent.h"
#include "framework/host/IAppHost.h"

namespace Inkvale::Framework {

/// A host without its platform's start step. Launch and resume reach the handlers before the host's own event; pause
/// and quit are their mirror image.
class CommonAppHost : public Object, public IAppHost {
public:
    struct Parts {
        std::shared_ptr<IServiceContainer> serviceContainer;
        std::shared_ptr<IEventAggregator> eventAggregator;
        std::shared_ptr<AppLifecycleDispatcher> dispatcher = std::make_shared<AppLifecycleDispatcher>();
        std::shared_ptr<AppHostPluginsHub> plugins = std::make_shared<AppHostPluginsHub>();
    };

    /// Makes a host and registers it in its container, which does not own it.
    template <class T>
    static std::shared_ptr<T> Create(const Parts& parts) {
        auto host = Make<T>(parts);
        parts.serviceContainer->CreateService(ServiceInstance::Weak(*host))
            .template BindTo<IAppHost>(ServiceBindingOptions::Exclusive)
            .AsSingleton();
        return host;
    }

    explicit CommonAppHost(Parts parts) : parts(std::move(parts)) {}

    IServiceContainer& GetServiceContainer() override { return *parts.serviceContainer; }
    IEventAggregator& GetEventAggregator() override { return *parts.eventAggregator; }
    IAppLifecycleDispatcher& GetAppLifecycleDispatcher() override { return *parts.dispatcher; }
    IStorageService& StorageService() override;
    Future<> RunAsync() override;

    void ProcessAppLaunch();
    void ProcessAppResume();
    /// An error ends the pass and reaches the caller, but only after the data is saved.
    void ProcessAppPause();
    /// Always runs to its end, and then throws its errors as one AggregateException.
    void ProcessAppQuit();

    HostEvent AppLaunch;
    HostEvent AppResume;
    HostEvent AppPause;
    HostEvent AppQuit;

protected:
    virtual Future<> RunAsyncImpl() = 0;
    virtual void OnAppLaunch() { AppLaunch.Raise(); }
    virtual void OnAppResume() { AppResume.Raise(); }
    virtual void OnAppPause() { AppPause.Raise(); }
    virtual void OnAppQuit() { AppQuit.Raise(); }

private:
    void PauseStorageService();

    Parts parts;
    std::shared_ptr<IStorageService> storageService;
    bool isLaunched = false;
    bool isPaused = true;
};

}  // namespace Inkvale::Framework
