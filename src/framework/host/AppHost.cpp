/*
 * Keeps the active host in one shared slot that the static methods read and write. Attaching fills
 * the slot after checking that no other host holds it, and detaching empties it. The storage
 * lookup goes through whichever host is there.
 */
#include "framework/host/AppHost.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "framework/storage/StorageServicePlugin.h"

namespace Inkvale::Framework {

namespace {

struct ActiveHost {
    std::shared_ptr<IAppHost> instance;
};

}  // namespace

std::shared_ptr<IAppHost> AppHost::Instance() {
    return ClassWide<ActiveHost>().instance;
}

void AppHost::SetInstance(std::shared_ptr<IAppHost> appHost) {
    ClassWide<ActiveHost>().instance = std::move(appHost);
}

IStorageService& AppHost::StorageService() {
    if (!Instance()) throw std::logic_error("No application host is active.");
    return Instance()->StorageService();
}

void AppHost::AttachAppHost(std::shared_ptr<IAppHost> appHost) {
    if (appHost && Instance() && appHost != Instance())
        throw std::logic_error("Another application host is already active.");
    SetInstance(std::move(appHost));
}

void AppHost::DetachAppHost(const IAppHost* appHost) {
    // The address must match, so a late call from an earlier host leaves its successor attached
    // and just logs a warning.
    if (appHost == Instance().get()) return SetInstance(nullptr);
    Log::Warning("Failed to detach application host because it is not attached.");
}

std::shared_ptr<CommonAppHostBuilder> AppHost::CreateDefault() {
    auto builder = std::make_shared<CommonAppHostBuilder>();
    AddStorageService(*builder);
    return builder;
}

}  // namespace Inkvale::Framework
