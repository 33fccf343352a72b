#pragma once

#include <optional>
#include <thread>
#include <vector>

#include "engine/base/Future.h"
#include "engine/base/Ref.h"
#include "foundation/services/IInitializable.h"

namespace Inkvale {

/// The base of a service that starts several SDK implementors, one after the other, and reports once when all have
/// answered. Whatever thread they answer on, everything here runs on the main thread.
class ServicesInitializer : public Object {
public:
    using Implementors = std::vector<Ref<General::IInitializable>>;
    enum class CollectionChange { Add, Remove };

    /// The caller keeps the implementors alive. With none, it reports None inside this call.
    void Initialize(const Implementors& services);

    /// Failed if any implementor has ever failed, otherwise Success.
    Event<InitializationStatus> OnInitialized;

protected:
    virtual void BeforeInitializationCallback(InitializationStatus status) {}
    virtual void AfterInitializationCallback(InitializationStatus status) {}
    virtual void AvailableServices_OnCollectionChanged(CollectionChange change, General::IInitializable* service) {}

    /// The implementors that have answered with anything but Failed, each once.
    const Implementors& AvailableServices() const { return availableServices; }

private:
    Future<> StartInTurn(Implementors batch, std::optional<bool> consent);
    void Service_OnServiceInitialized(General::IInitializable* service, InitializationStatus status);
    void RecordAnswer(General::IInitializable* service, InitializationStatus status);
    void Report(InitializationStatus status);

    const std::thread::id mainThread = std::this_thread::get_id();
    Implementors availableServices;
    Implementors initializingServices;
    bool isAnyServiceInitializationFailed = false;
};

}  // namespace Inkvale
