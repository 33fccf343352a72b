/*
 * Checks the rules of the host from its builder to its quit, using doubles that write to a shared
 * trace or count their saves. Run builds and starts a default host, and AddSource then joins a
 * source to the storage service of the attached host, so it has to come second. Pause and quit are
 * sent either through the application lifecycle or straight to the host. The tests then look at
 * the trace, the save counts, the errors raised and which host is still attached. The last ones
 * cover the storage plugin and the folders of the storage scopes.
 */
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Scene.h"
#include "foundation/FoundationTest.h"
#include "foundation/diagnostics/NotImplementedException.h"
#include "framework/host/AppHost.h"
#include "framework/host/CommonAppHostBehaviour.h"
#include "framework/storage/StorageServiceAndroid.h"
#include "framework/storage/StorageServiceGeneric.h"
#include "framework/storage/StorageServicePlugin.h"
#include "platform/Platform.h"

namespace Inkvale::Framework {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::shared_ptr<std::vector<std::string>>;

/// Notes each lifecycle call as "<name>.<step>", and throws in the steps named in `failing`.
struct Handler final : IAppLifecycleHandler {
    Handler(Trace trace, std::string name, std::string failing = "") : trace(trace), name(name), failing(failing) {}

    void Note(std::string_view step) {
        trace->push_back(fmt::format("{}.{}", name, step));
        // The step is noted before it throws, so a failing handler still appears in the trace. The
        // names are found by substring search: "pause quit" fails in both steps, and an empty text
        // in none.
        if (failing.find(step) != std::string::npos) throw std::domain_error(name + " " + std::string(step));
    }
    void OnAppLaunch() override { Note("launch"); }
    void OnAppResume() override { Note("resume"); }
    void OnAppPause() override { Note("pause"); }
    void OnAppQuit() override { Note("quit"); }

    Trace trace;
    std::string name;
    std::string failing;
};

/// A plugin of its own type for each `Id`, at any layer; `Setup` is noted, and `failing` makes its run step fail.
template <int Id>
struct Plugin final : IAppHostPlugin {
    // The layer follows the id unless given, so a test can place a plugin at layer 0 and still
    // keep its type distinct.
    explicit Plugin(Trace trace, int layer = Id, bool failing = false) : trace(trace), layer(layer), failing(failing) {}

    AppHostLayer Layer() const override { return AppHostLayer{layer}; }
    void Setup(IAppHostBuilder&) override { trace->push_back(fmt::format("setup{}", Id)); }
    Future<> ConfigureAsync(IAppHost&) override { return Future<>::Completed(); }
    Future<> RunAsync(IAppHost&) override {
        // This is no coroutine, so the error leaves the call itself instead of resting in the
        // returned future. The host has to turn it into a faulted start.
        if (failing) throw std::domain_error("plugin");
        return Future<>::Completed();
    }

    Trace trace;
    int layer;
    bool failing;
};

struct Unsaved : DataModel {
    static constexpr std::string_view ModelName = "Unsaved";
};

/// Counts its saves; it stores nothing.
struct CountingSource final : DataSource {
    // Loads at once, so that a source can be handed to a storage configuration before any host
    // exists.
    explicit CountingSource(std::string name) : DataSource(ModelType::Of<Unsaved>(), name) { Load(); }

    bool IsExists() override { return false; }
    void Delete() override {}
    std::shared_ptr<DataModel> LoadDataModel() override { return nullptr; }
    bool SaveDataModel(const DataModel&) override { return ++saves > 0; }

    int saves = 0;
};

class HostRulesTest : public FoundationTest {
protected:
    /// A running default host with the handlers, which join at the application layer.
    std::shared_ptr<CommonAppHost> Run(std::vector<std::shared_ptr<IAppLifecycleHandler>> handlers = {}) {
        const auto builder = AppHost::CreateDefault();
        for (const auto& handler : handlers) builder->AddAppLifecycleHandler(handler);
        // No frames are run, so the start has to finish within this call. Get raises the error of
        // a failed start here instead of in a later check.
        builder->Build()->RunAsync().Get();
        return std::dynamic_pointer_cast<CommonAppHost>(AppHost::Instance());
    }

    static std::shared_ptr<CountingSource> AddSource(std::string name = "counted") {
        auto source = Make<CountingSource>(name);
        AppHost::StorageService().DataSources().Add(source);
        return source;
    }

    // Inactive objects are included, so a host object that was created and then switched off would
    // still be counted.
    static std::size_t HostObjects() { return Scene::Get().FindAll<CommonAppHostBehaviour>(Inactive::Include).size(); }

    Trace trace = std::make_shared<std::vector<std::string>>();
};

TEST_F(HostRulesTest, ThePauseSavesEvenWhenASubscriberOrAHandlerFailsAndTheErrorStillReachesTheCaller) {
    // Each round starts a host of its own. That works because the quit at the end of the round
    // detaches the previous one.
    for (const bool isSubscriber : {true, false}) {
        const auto host = Run({std::make_shared<Handler>(trace, "app", isSubscriber ? "" : "pause")});
        const auto source = AddSource();
        if (isSubscriber) host->AppPause.Add(host.get(), [] { throw std::domain_error("subscriber"); });
        // The error must come out of the pause and the save must have happened all the same,
        // whether a subscriber or a handler raised it.
        EXPECT_THROW(host->ProcessAppPause(), std::domain_error);
        EXPECT_EQ(source->saves, 1) << isSubscriber;

        // The host counts as paused: the quit saves once more, but raises no second pause.
        trace->clear();
        EXPECT_NO_THROW(host->ProcessAppQuit());
        EXPECT_THAT(*trace, ElementsAre("app.quit"));
        EXPECT_EQ(source->saves, 2);
    }
}

TEST_F(HostRulesTest, AQuitWhilePausedSavesOnceWithoutASecondPause) {
    const auto host = Run({std::make_shared<Handler>(trace, "app")});
    int pauses = 0;
    host->AppPause.Add(host.get(), [&] { ++pauses; });
    const auto source = AddSource();
    AppLifecycle::SetPaused(true);
    AppLifecycle::Quit();
    EXPECT_EQ(pauses, 1);
    // One save belongs to the pause and one to the quit. The pause event and the handler's pause
    // step each come once, as the quit finds the host paused already.
    EXPECT_EQ(source->saves, 2);
    EXPECT_THAT(*trace, ElementsAre("app.launch", "app.resume", "app.pause", "app.quit"));
    EXPECT_FALSE(AppHost::Instance());
}

// The host is not paused, so the quit begins with a pause, where the last handler fails first.
// Then come the error of the quit subscriber and those of the handlers. No error cuts the sequence
// short, and all four arrive in one aggregate.
TEST_F(HostRulesTest, AQuitGoesOnPastEveryErrorAndRaisesThemInTheOrderCaught) {
    const auto host = Run(
        {std::make_shared<Handler>(trace, "first", "quit"), std::make_shared<Handler>(trace, "last", "pause quit")});
    host->AppQuit.Add(host.get(), [] { throw std::domain_error("subscriber"); });
    try {
        host->ProcessAppQuit();
        ADD_FAILURE() << "the quit did not raise";
    } catch (const AggregateException& aggregate) {
        std::vector<std::string> messages;
        for (const auto& inner : aggregate.innerExceptions) {
            try {
                std::rethrow_exception(inner);
            } catch (const std::exception& error) {
                messages.emplace_back(error.what());
            }
        }
        // Pause and quit go backwards, from the handler added last.
        EXPECT_THAT(messages, ElementsAre("last pause", "subscriber", "last quit", "first quit"));
    }
    EXPECT_FALSE(AppHost::Instance());
    // The host is already shut down, so a second quit does nothing and does not raise the old
    // errors again.
    EXPECT_NO_THROW(host->ProcessAppQuit());
}

TEST_F(HostRulesTest, OnlyOneHostIsActiveAndAFailedStartUndoesNothing) {
    const auto builder = AppHost::CreateDefault();
    builder->AddPlugin(std::make_shared<Plugin<1>>(trace, 0, true));
    const Future<> start = builder->Build()->RunAsync();
    EXPECT_TRUE(start.IsFaulted());
    // The failed host stays attached together with its scene object. Whoever starts a host has to
    // detach it before trying another.
    const auto failed = std::dynamic_pointer_cast<CommonAppHost>(AppHost::Instance());
    ASSERT_TRUE(failed);
    EXPECT_EQ(HostObjects(), 1u);

    // It never launched, so the system's pause and quit change nothing.
    AppLifecycle::SetPaused(true);
    failed->ProcessAppQuit();
    // A host that never launched ignores the quit, and so is not detached by it either.
    EXPECT_EQ(AppHost::Instance(), failed);

    // The refusal must come before the second host creates its scene object, so the count below
    // stays at 1.
    EXPECT_THROW(AppHost::CreateDefault()->Build()->RunAsync().Get(), std::logic_error);
    EXPECT_EQ(HostObjects(), 1u);
    // Null is not the attached host, so this merely logs and leaves the failed host in place.
    // Attaching null, in contrast, clears the slot.
    AppHost::DetachAppHost(nullptr);
    EXPECT_EQ(TimesLogged("Failed to detach application host because it is not attached."), 1);
    AppHost::AttachAppHost(nullptr);
    EXPECT_FALSE(AppHost::Instance());
}

TEST_F(HostRulesTest, AStartThatFailsBehindTheBuilderIsOnlyLogged) {
    const auto builder = AppHost::CreateDefault();
    builder->AddPlugin(std::make_shared<Plugin<1>>(trace, 0, true));
    const Future<> start = builder->BuildAndRunAsync(std::make_shared<Handler>(trace, "app"));
    // The returned future ends without a fault although the plugin threw. A caller of this method
    // learns of the failure from the log or from the state of the host, not by awaiting.
    EXPECT_TRUE(start.IsDone());
    EXPECT_FALSE(start.IsFaulted());
    EXPECT_EQ(TimesLogged("Thread Id = "), 1);
    EXPECT_EQ(TimesLogged("plugin"), 1);
    // One is the handler passed in, the other is the storage service, which joins during the
    // start. The trace shows that the handler was never launched.
    EXPECT_EQ(AppHost::Instance()->GetAppLifecycleDispatcher().Count(), 2);
    EXPECT_THAT(*trace, ElementsAre("setup1"));
}

TEST_F(HostRulesTest, TheBuilderSharesItsPartsAndKeepsToItsRules) {
    // A fresh builder and a default one take a new container; after a build they refuse.
    for (const auto& builder : {std::make_shared<CommonAppHostBuilder>(), AppHost::CreateDefault()}) {
        EXPECT_NO_THROW(builder->SetServiceContainer(std::make_shared<ServiceContainer>()));
        EXPECT_NO_THROW(builder->SetEventAggregator(Make<EventAggregator>()));
    }
    const auto builder = AppHost::CreateDefault();
    const auto handler = std::make_shared<Handler>(trace, "twice");
    // The second adding of the same handler and the null are both ignored, so the built host
    // counts one handler.
    builder->AddAppLifecycleHandler(handler).AddAppLifecycleHandler(handler).AddAppLifecycleHandler(nullptr);
    builder->AddPlugin(nullptr).AddPlugin(std::make_shared<Plugin<1>>(trace));
    // The duplicate is refused before its setup is called, which is why the trace holds a single
    // entry.
    EXPECT_THROW(builder->AddPlugin(std::make_shared<Plugin<1>>(trace)), std::logic_error);
    EXPECT_THAT(*trace, ElementsAre("setup1"));
    EXPECT_TRUE(builder->GetPlugin<StorageServicePlugin>());

    const auto host = builder->Build();
    EXPECT_EQ(host->GetAppLifecycleDispatcher().Count(), 1);
    // Builder and host use the same container object, and the host registers itself there. What is
    // added through one is therefore visible through the other.
    EXPECT_EQ(&host->GetServiceContainer(), &builder->GetServiceContainer());
    EXPECT_EQ(host->GetServiceContainer().GetRequiredService<IAppHost>().get(), host.get());
    try {
        builder->SetServiceContainer(std::make_shared<ServiceContainer>());
        ADD_FAILURE() << "the container was replaced";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("Failed to change a ServiceContainer implementation"));
    }
    // The second host would join the same container, which holds a host already.
    EXPECT_THROW(builder->Build(), std::logic_error);
    // The storage service arrives with the start, so a host that is merely built has none to give.
    EXPECT_THROW(host->StorageService(), std::logic_error);

    // A bare builder has no storage plugin to configure. It must throw without calling the
    // function, which would fail the test.
    EXPECT_THROW(ConfigureStorageService(*std::make_shared<CommonAppHostBuilder>(), [&](auto&) { FAIL(); }),
                 std::logic_error);
}

TEST_F(HostRulesTest, TheStoragePluginStartsTheServiceWithWhatItsConfigurationHeld) {
    const auto early = Make<CountingSource>("early");
    const auto builder = AppHost::CreateDefault();
    // The source is added before the host is built and must be found in the running service later.
    ConfigureStorageService(*builder, [&](StorageServiceConfig& config) { config.dataSources->Add(early); });
    const auto host = std::dynamic_pointer_cast<CommonAppHost>(builder->Build());

    // Before the start, a pause is nothing to the host.
    host->ProcessAppPause();
    EXPECT_EQ(early->saves, 0);
    host->RunAsync().Get();
    const auto descriptor =
        host->GetAppLifecycleDispatcher().TryGetDescriptor(dynamic_cast<IAppLifecycleHandler&>(host->StorageService()));
    // The storage service is an ordinary handler of the dispatcher. Its layer and order fix its
    // turn among the others, so changing either one moves the moment of the save.
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->layer, AppHostLayer::PostInternal);
    EXPECT_EQ(descriptor->order, -1000);
    // The addresses are compared: the service works on the very collection from the configuration,
    // not on a copy.
    EXPECT_EQ(&host->StorageService().DataSources(),
              builder->GetPlugin<StorageServicePlugin>()->Config().dataSources.get());
    host->ProcessAppPause();
    EXPECT_EQ(early->saves, 1);

    // A service of the app's own takes the place that the plugin needs.
    const auto taken = AppHost::CreateDefault();
    taken->GetServiceContainer().AddSingletonService<StorageServiceAndroid, IStorageService>(
        ServiceBindingOptions::Exclusive);
    // Without this the second start would fail because a host is attached, and would prove nothing
    // about the occupied service.
    AppHost::DetachAppHost(host.get());
    EXPECT_TRUE(taken->Build()->RunAsync().IsFaulted());
}

TEST_F(HostRulesTest, EachScopeHasItsFolderAndTheCacheNoSubfolder) {
    // The cache scope is the temporary folder itself, while the other two get a subfolder of the
    // persistent data. The static default below differs: given a root, it adds a subfolder for the
    // cache too.
    StorageServiceAndroid& service = *Make<StorageServiceAndroid>();
    const auto internal = Platform::Folders().persistentData;
    EXPECT_EQ(service.GetScopeLocation(StorageScope::Roaming), internal / "Roaming");
    EXPECT_EQ(service.GetScopeLocation(StorageScope::Local), internal / "Local");
    EXPECT_EQ(service.GetScopeLocation(StorageScope::Cache), Platform::Folders().temporaryCache);
    EXPECT_EQ(StorageServiceBase::GetScopeDefaultLocation("root", StorageScope::Cache),
              std::filesystem::path("root/Cache"));
    // A scope without a folder must raise an error instead of yielding some path. The value 7 has
    // no name in the enumeration, so the message shows its number.
    for (const auto& [scope, name] :
         {std::pair{StorageScope::Undefined, "Undefined"}, std::pair{StorageScope{7}, "7"}}) {
        try {
            service.GetScopeLocation(scope);
            ADD_FAILURE() << name;
        } catch (const NotImplementedException& error) {
            EXPECT_EQ(std::string(error.what()),
                      fmt::format("Unable to determine a root path for storage scope '${}'", name));
        }
    }
    // Asking for a location only computes the path and must not create the folder.
    EXPECT_FALSE(std::filesystem::exists(internal / "Roaming"));

    // The variant for a platform without a native side takes the same folders from the platform itself.
    StorageServiceGeneric& generic = *Make<StorageServiceGeneric>();
    EXPECT_EQ(generic.GetScopeLocation(StorageScope::Local), internal / "Local");
    EXPECT_EQ(generic.GetScopeLocation(StorageScope::Cache), Platform::Folders().temporaryCache);
    EXPECT_THROW(generic.GetScopeLocation(StorageScope::Undefined), NotImplementedException);
}

}  // namespace

}  // namespace Inkvale::Framework
