#include <thread>

#include "engine/base/ThreadPool.h"
#include "foundation/FoundationTest.h"
#include "foundation/contracts/IAbTestService.h"
#include "foundation/contracts/IPrivacyManager.h"
#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/RemoteAvailabilityService.h"
#include "foundation/services/Services.h"
#include "foundation/services/ServicesInitializer.h"
#include "foundation/state/DataStateService.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Status = InitializationStatus;

/// Reports when the test makes it.
template <int Order, class Interface = void>
struct Manual : Object, IInitializableService {
    // The service is registered under `Interface` if one is given and under its own type
    // otherwise; `Order` decides its place in the queue.
    static InitQueueServiceAttribute InitQueueService() {
        return {Order, ServiceType::Of<std::conditional_t<std::is_void_v<Interface>, Manual, Interface>>()};
    }
    // Each instantiation has its own slot, so `Manual<1>` and `Manual<10>` do not overwrite each
    // other.
    static Ref<Manual>& Started() { return ClassWide<Ref<Manual>>(); }

    // Stores the callbacks without calling them, which leaves the queue waiting until the test
    // answers.
    void InitializeService(IServiceContainer&, Callback<> onComplete, ErrorCallback onError) override {
        Started() = this;
        complete = onComplete;
        fail = onError;
    }
    bool IsWaitingForPlayer() const override { return waitsForPlayer; }

    Callback<> complete;
    ErrorCallback fail;
    bool waitsForPlayer = false;
};

// Inherits the attribute of `Manual<0>`, so it takes place 0 and comes before `Manual<1>`.
struct Throwing : Manual<0> {
    void InitializeService(IServiceContainer&, Callback<>, ErrorCallback) override {
        throw std::runtime_error("no SDK");
    }
};

struct ForbiddingAbTests : Object, General::IAbTestService {
    bool IsReady() const override { return true; }
    std::string GroupName() const override { return ""; }
    std::string RemoteManifest() const override { return ""; }
    // Gives the same refusing data whatever type is asked for.
    std::shared_ptr<IAbTestData> FindTestData(std::type_index) override {
        auto data = std::make_shared<RemoteAvailabilityAbTestData>();
        data->isApplicationEnabled = false;
        return data;
    }
};

class InitializationQueueTest : public FoundationTest {
protected:
    InitializationQueueTest() {
        queue.SetOnComplete([this] { ++completions; }).SetOnError([this](Object*, Status status) {
            errors.push_back(status);
            // Resumes from inside the error callback, so the queue has to cope with being called
            // back while it is reporting.
            if (resumes) queue.ResumeAfterFailure();
        });
    }

    InitializationQueue& queue = *InitializationQueue::Instance();
    std::vector<Status> errors;
    int completions = 0;
    bool resumes = true;
};

TEST_F(InitializationQueueTest, StartsInOrderOneAtATimeAndEachEntryEndsOnce) {
    queue.AddService<Manual<10>>().AddService<Manual<1>>().AddService<Manual<-1>>().Apply();
    // Started but not yet available: a service can be fetched only after it has answered.
    EXPECT_FALSE(Services::GetService<Manual<-1>>());
    EXPECT_FALSE(Manual<1>::Started());

    Manual<-1>::Started()->complete();
    // A repeated answer and a late failure must both be ignored, or the queue would move on twice
    // and report an error for a finished entry.
    Manual<-1>::Started()->complete();
    Manual<-1>::Started()->fail(nullptr, Status::Failed);
    EXPECT_TRUE(Services::GetService<Manual<-1>>());
    EXPECT_FALSE(Manual<10>::Started());

    // A warning is reported like an error, but the service is registered all the same.
    Manual<1>::Started()->fail(nullptr, Status::Warning);
    EXPECT_TRUE(Services::GetService<Manual<1>>());
    EXPECT_EQ(completions, 0);
    Manual<10>::Started()->complete();
    // Longer than the time limit, which the next test finds between 9 and 11 seconds, to show that
    // finished entries do not run into it.
    RunSeconds(11, 4);
    EXPECT_THAT(errors, ElementsAre(Status::Warning));
    EXPECT_EQ(completions, 1);
}

TEST_F(InitializationQueueTest, GoesOnOnceWithoutAServiceThatThrowsOrStaysSilent) {
    queue.AddService<Throwing>().AddService<Manual<1>>().Apply();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no SDK")));
    Manual<1>::Started()->waitsForPlayer = true;
    // The time limit stands still while the service waits for the player, so even a minute does
    // not end it.
    RunSeconds(60, 4);
    Manual<1>::Started()->waitsForPlayer = false;
    RunSeconds(9, 4);
    EXPECT_EQ(completions, 0);

    // 9 + 2 seconds exceed the limit, and the queue finishes without the service. The answer that
    // follows comes too late to register it or to complete the queue again.
    RunSeconds(2, 4);
    Manual<1>::Started()->complete();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(errors, ElementsAre(Status::Failed, Status::Failed));
    EXPECT_EQ(TimesLogged("failed to start"), 2);
    EXPECT_FALSE(Services::GetService<Manual<1>>());
}

TEST_F(InitializationQueueTest, AFailureStopsItUntilItIsResumed) {
    // Keeps the error handler from resuming, so that the test can look at the stopped queue.
    resumes = false;
    queue.AddService<Manual<1>>().Apply();
    Manual<1>::Started()->fail(nullptr, Status::Failed);
    EXPECT_EQ(completions, 0);
    queue.ResumeAfterFailure();
    // A second resume has nothing left to continue and must not report completion again.
    queue.ResumeAfterFailure();
    EXPECT_EQ(completions, 1);
}

TEST_F(InitializationQueueTest, ARemoteRefusalCannotBeResumed) {
    // Must be in place before the queue starts, as the availability service asks it for the
    // verdict.
    Services::CreateServiceSingleton<General::IAbTestService, ForbiddingAbTests>();
    queue.AddService<RemoteAvailabilityService>().Apply();
    EXPECT_THAT(errors, ElementsAre(Status::Failed));
    // The fixture's handler did call for a resume, and still the queue has not completed.
    EXPECT_EQ(completions, 0);
}

TEST_F(InitializationQueueTest, AdoptsServicesThatWereInUseBeforeAndSkipsUnknownOnes) {
    // Created by their first use, before the queue runs; the queue must register these same
    // objects and not make new ones, or callers would hold different instances.
    IScheduler* const scheduler = Scheduler::Instance();
    IDataStateService* const state = DataStateService::Instance();
    InitializationQueueConfiguration configuration;
    for (const char* name :
         {"Scheduler", "Gone", "DataStateService", "StatisticsManager", "RemoteAvailabilityService"}) {
        configuration.AddBinding(name);
    }
    // The content check treats the unknown name as an error, whereas `Apply` below only logs it
    // and goes on.
    EXPECT_THROW(configuration.CheckContent(), ContentError);
    EXPECT_FALSE(Services::StatisticsManager());
    queue.Apply(&configuration);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TimesLogged("Type Gone doesn't exists"), 1);
    EXPECT_EQ(Services::GetService<IScheduler>(), scheduler);
    EXPECT_EQ(Services::GetService<IDataStateService>(), state);
    EXPECT_TRUE(Services::StatisticsManager());
}

TEST_F(InitializationQueueTest, TheSampleStartsAComponentFromItsTemplate) {
    AddDocument("templates/Third", R"({"ServiceC": {}})");
    Spawn(R"({"TestInitializationQueue": {"serviceCTemplate": "@templates/Third"}})");
    // Pins the whole order of the log: both constructors run before C is registered, then B and A
    // follow, and the tests come last.
    EXPECT_THAT(logLines, ElementsAre("ServiceA::ctor", "ServiceB::ctor", "ServiceC::registered", "ServiceB:: register",
                                      "ServiceA:: register", "ServiceA::Test", "ServiceB::Test", "Third"));
}

struct Sdk : Object, General::IInitializable {
    explicit Sdk(std::optional<Status> answer, bool isAsync = false) : answer(answer), isAsync(isAsync) {}

    bool IsAsyncInitializationEnabled() const override { return isAsync; }
    void PreInitialize() override {}
    void SetUserConsent(bool value) override { consent = value; }
    void Initialize() override {
        thread = std::this_thread::get_id();
        // `value()` throws on an empty answer before the event is raised, so the initializer gets
        // an exception and no report.
        OnServiceInitialized.Raise(this, answer.value());
    }

    /// None makes it throw.
    std::optional<Status> answer;
    bool isAsync;
    // Empty until the initializer passes on a consent, so "not told" differs from "refused".
    std::optional<bool> consent;
    std::thread::id thread;
};

// Derives from the initializer to reach its protected side, and overrides its callback to collect
// the reports.
class ServicesInitializerTest : public InitializationQueueTest, protected ServicesInitializer {
protected:
    // Keeps the pool's work in step with the frames, so that a few frames are enough for the
    // asynchronous answers.
    ServicesInitializerTest() { ThreadPool::SetLockstep(true); }
    void AfterInitializationCallback(Status status) override { reports.push_back(status); }

    std::vector<Status> reports;
};

TEST_F(ServicesInitializerTest, ReportsOnceWhenAllHaveAnsweredAndListsEachOnce) {
    Sdk quick(Status::Warning);
    Sdk slow(Status::Success, true);
    Initialize({&quick, &slow});
    RunFrames(3);
    // One report for the two services, and the warning of `quick` does not lower it.
    EXPECT_THAT(reports, ElementsAre(Status::Success));
    EXPECT_NE(slow.thread, quick.thread);
    EXPECT_EQ(slow.consent, true);

    Initialize({&quick});
    RunFrames(3);
    EXPECT_EQ(reports.size(), 2u);
    // `quick` went through two batches and is still listed once.
    EXPECT_EQ(AvailableServices().size(), 2u);
}

TEST_F(ServicesInitializerTest, OneThatThrowsFailsTheBatchForGoodButNotTheOthers) {
    Sdk broken(std::nullopt);
    Sdk brokenAsync(std::nullopt, true);
    Sdk sound(Status::Success);
    Initialize({&broken, &brokenAsync, &sound});
    RunFrames(3);
    // This batch holds only a service that succeeds, yet it reports a failure: the earlier one
    // stays with the initializer. The sound service is listed regardless.
    Initialize({&sound});
    RunFrames(3);
    EXPECT_THAT(reports, ElementsAre(Status::Failed, Status::Failed));
    EXPECT_EQ(AvailableServices().size(), 1u);
}

TEST_F(ServicesInitializerTest, AfterThePrivacyManagerFailedOnlyTheStoredAnswerIsConsent) {
    using Privacy = Manual<-100, IPrivacyManager>;
    queue.AddService<Privacy>().Apply();
    Privacy::Started()->fail(nullptr, Status::Failed);

    Sdk sdk(Status::Success);
    Initialize({&sdk});
    // Consent is passed on during `Initialize` itself, with no frame run. After the failed privacy
    // manager it is false until the stored answer says 1.
    EXPECT_EQ(sdk.consent, false);
    CustomPreferenceStore::SetInt("cons", 1);
    Initialize({&sdk});
    EXPECT_EQ(sdk.consent, true);
}

}  // namespace
}  // namespace Inkvale
