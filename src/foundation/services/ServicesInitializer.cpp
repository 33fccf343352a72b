/*
 * Starts a batch of implementors in turn, collects their answers and raises one aggregate status
 * once none is awaited. Initialize enters the services in initializingServices and hands the new
 * ones to StartInTurn. Answers come back through Service_OnServiceInitialized to RecordAnswer,
 * which lists the service as available or logs its failure. The answer that empties
 * initializingServices schedules Report. The lists have no lock, so an answer from another thread
 * is first posted to the main thread.
 */
#include "foundation/services/ServicesInitializer.h"

#include "engine/base/MainThread.h"
#include "engine/base/ThreadPool.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/contracts/IPrivacyManager.h"
#include "foundation/diagnostics/AssertionException.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/Services.h"

namespace Inkvale {
namespace {

/// None when the privacy manager tells the implementors itself. That it failed must not count as a yes.
std::optional<bool> ConsentToPass() {
    if (Services::PrivacyManager()) return std::nullopt;
    // No manager and no failed start of one counts as consent. After a failed start the stored
    // number decides: 1 gives true, 0 gives false.
    if (!InitializationQueue::Instance()->HasFailed<IPrivacyManager>()) return true;
    return CustomPreferenceStore::GetInt(IPrivacyManager::StoredConsentKey) > 0;
}

// The id is the position in the batch, which leaves out services that were already awaited.
void LogFailedStart(std::size_t taskId, const std::exception& error) {
    const auto* assertion = dynamic_cast<const AssertionException*>(&error);
    CustomDebug::LogFormat("Task {0} Exception Message {1}with StackTrace {2}", taskId, error.what(),
                           assertion ? assertion->StackTrace() : "");
}

}  // namespace

void ServicesInitializer::Initialize(const Implementors& services) {
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        OnInitialized.Raise(InitializationStatus::None);
        return;
    }
    // All are entered before the first starts, since one may answer at once.
    Implementors batch;
    for (const auto& service : services) {
        // A service that is still awaited, or listed twice, is started once: X, Y, X gives the
        // batch X, Y.
        if (ArrayExtension::AddExclusive(initializingServices, service)) batch.push_back(service);
    }
    StartInTurn(std::move(batch), ConsentToPass()).Forget();
}

// Both arguments are taken by value, since the coroutine can go on after Initialize has returned.
Future<> ServicesInitializer::StartInTurn(Implementors batch, std::optional<bool> consent) {
    for (std::size_t index = 0; index < batch.size(); ++index) {
        const Ref<General::IInitializable> service = batch[index];
        const auto start = [service, consent] {
            if (consent) service->SetUserConsent(*consent);
            service->Initialize();
        };
        try {
            // Subscribed before the start, as the answer may come from inside the service's
            // Initialize.
            service->OnServiceInitialized.AddOnce(this, &ServicesInitializer::Service_OnServiceInitialized);
            if (service->IsAsyncInitializationEnabled()) {
                service->PreInitialize();
                co_await ThreadPool::Run(start);
            } else {
                start();
            }
        } catch (const std::exception& error) {
            LogFailedStart(index, error);
            // Without this answer the service would stay in initializingServices and the report
            // would never come.
            RecordAnswer(service, InitializationStatus::Failed);
        }
    }
}

void ServicesInitializer::Service_OnServiceInitialized(General::IInitializable* service, InitializationStatus status) {
    if (std::this_thread::get_id() == mainThread) return RecordAnswer(service, status);
    MainThread::Post({this, [this, service = Ref(service), status] { RecordAnswer(service, status); }});
}

void ServicesInitializer::RecordAnswer(General::IInitializable* service, InitializationStatus status) {
    if (status == InitializationStatus::Failed) {
        // Never reset, so one failure makes the aggregate of later batches Failed too.
        isAnyServiceInitializationFailed = true;
        CustomDebug::LogErrorFormat("Service {0} initialized with status {1}",
                                    service ? TypeName(typeid(*service)) : "", EnumName(status));
        // A Failed answer after an earlier good one takes the service out again.
        if (std::erase(availableServices, service) > 0)
            AvailableServices_OnCollectionChanged(CollectionChange::Remove, service);
    } else if (ArrayExtension::AddExclusive(availableServices, service)) {
        AvailableServices_OnCollectionChanged(CollectionChange::Add, service);
    }

    std::erase(initializingServices, service);
    if (!initializingServices.empty()) return;
    const auto aggregate =
        isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
    // The status is captured by value, so a failure recorded before Report runs does not change
    // it.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this, aggregate] { Report(aggregate); }, 0);
}

void ServicesInitializer::Report(InitializationStatus status) {
    BeforeInitializationCallback(status);
    OnInitialized.Raise(status);
    AfterInitializationCallback(status);
}

}  // namespace Inkvale
