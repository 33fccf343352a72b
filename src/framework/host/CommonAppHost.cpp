/*
 * Drives an app from start to quit. Running attaches the host to the global slot, creates a scene
 * object that forwards engine pauses and destruction, starts the plugins and then launches. Two
 * flags guard the transitions, so nothing resumes, pauses or quits before launch and repeated
 * calls are ignored. Pause and quit walk the handlers backward.
 */
#include "framework/host/CommonAppHost.h"

#include "framework/host/AppHost.h"
#include "framework/host/CommonAppHostBehaviour.h"
#include "framework/host/Failures.h"
#include "framework/storage/IStorageService.h"

namespace Inkvale::Framework {

namespace {

bool IsStorageService(const IAppLifecycleHandler& handler) {
    return dynamic_cast<const IStorageService*>(&handler) != nullptr;
}

}  // namespace

IStorageService& CommonAppHost::StorageService() {
    if (!storageService) storageService = parts.serviceContainer->GetRequiredService<IStorageService>();
    return *storageService;
}

Future<> CommonAppHost::RunAsync() {
    AppHost::AttachAppHost(Share(this));
    const Ref<SceneObject> object = SceneObject::Create("CorbelAppHost");
    object->AddComponent<CommonAppHostBehaviour>()->appHost = Share(this);
    object->isPersistent = true;
    co_await RunAsyncImpl();

    // A copy: the builder can still change the hub while a plugin waits.
    const AppHostPluginsHub plugins = *parts.plugins;
    for (const AppHostPluginsHub::Chunk& chunk : plugins) {
        // All plugins of a layer are configured before one of them runs, and a layer has finished
        // running before the next is configured.
        for (const auto& plugin : chunk) co_await plugin->ConfigureAsync(*this);
        for (const auto& plugin : chunk) co_await plugin->RunAsync(*this);
    }
    ProcessAppLaunch();
}

void CommonAppHost::ProcessAppLaunch() {
    if (std::exchange(isLaunched, true)) return;
    parts.dispatcher->EnumerateForward(&IAppLifecycleHandler::OnAppLaunch);
    OnAppLaunch();
    // The host starts out paused, so this first resume goes through.
    ProcessAppResume();
}

void CommonAppHost::ProcessAppResume() {
    if (!isLaunched || !std::exchange(isPaused, false)) return;
    parts.dispatcher->EnumerateForward(&IAppLifecycleHandler::OnAppResume);
    OnAppResume();
}

void CommonAppHost::ProcessAppPause() {
    if (!isLaunched || std::exchange(isPaused, true)) return;
    bool hasReachedStorage = false;
    try {
        OnAppPause();
        parts.dispatcher->EnumerateBackward([&](IAppLifecycleHandler& handler) {
            // Set before the call, so a storage service that itself fails is not paused a second
            // time.
            hasReachedStorage |= IsStorageService(handler);
            handler.OnAppPause();
        });
    } catch (...) {
        try {
            if (!hasReachedStorage) PauseStorageService();
        } catch (...) {
            // Logged only, so that the first error is the one rethrown below.
            LogCurrentError();
        }
        throw;
    }
}

void CommonAppHost::ProcessAppQuit() {
    if (!isLaunched) return;
    Errors errors;
    // If the app is already paused, only the storage service gets another pause; otherwise the
    // full pause runs first.
    AggregateException::Collect(errors, [&] { isPaused ? PauseStorageService() : ProcessAppPause(); });
    AggregateException::Collect(errors, [&] { OnAppQuit(); });
    parts.dispatcher->EnumerateBackwardSafely(&IAppLifecycleHandler::OnAppQuit, errors);
    isLaunched = false;
    // Comes before the throw, so the slot is freed even when handlers failed.
    AppHost::DetachAppHost(this);
    if (!errors.empty()) throw AggregateException(std::move(errors));
}

void CommonAppHost::PauseStorageService() {
    parts.dispatcher->EnumerateBackward([](IAppLifecycleHandler& handler) {
        if (IsStorageService(handler)) handler.OnAppPause();
    });
}

}  // namespace Inkvale::Framework
