/*
 * Starts a default host with small plugins and follows it through launch, pause and quit by means
 * of one shared trace string. The plugins, the handlers they add and the pipeline tasks append to
 * that string, so its final text proves the order of the steps. The remaining tests use the
 * dispatcher, the pipeline executor, the configuration queue, the callback wrappers and the
 * version type without a host of their own.
 */
#include <thread>

#include "engine/scene/AppLifecycle.h"
#include "foundation/FoundationTest.h"
#include "framework/host/AppHost.h"
#include "framework/host/interop/JavaCallbackWrapper.h"
#include "framework/host/interop/NativeCallbackWrapper.h"
#include "framework/host/pipeline/PipelineBuilder.h"
#include "framework/host/utilities/ConfigurationQueue.h"
#include "framework/host/utilities/ExtendedVersion.h"
#include "framework/storage/IStorageService.h"

namespace Inkvale::Framework {

namespace {

using testing::ElementsAre;
using Trace = std::shared_ptr<std::string>;

// The value is both the layer and part of the type. Distinct types are needed because the builder
// refuses a second plugin of the same type.
template <int Value>
struct Member final : IAppHostPlugin, IAppLifecycleHandler {
    explicit Member(Trace trace) : trace(trace) {}

    void Note(char what) { *trace += fmt::format("{}{} ", what, Value); }
    AppHostLayer Layer() const override { return AppHostLayer{Value}; }
    void Setup(IAppHostBuilder&) override {}
    Future<> ConfigureAsync(IAppHost& host) override {
        // The handler is a second object sharing the trace, so launch, resume, pause and quit are
        // noted by it and not by the plugin.
        host.GetAppLifecycleDispatcher().Add({std::make_shared<Member>(trace), Layer()});
        // The delay comes before the note, so a host that did not wait for this step would put a
        // later step in front of it in the trace.
        co_await Delay(1);
        Note('c');
    }
    Future<> RunAsync(IAppHost&) override { co_return Note('x'); }
    void OnAppLaunch() override { Note('l'); }
    void OnAppResume() override { Note('r'); }
    void OnAppPause() override { Note('p'); }
    void OnAppQuit() override { Note('q'); }

    Trace trace;
};

struct Empty : DataModel {
    static constexpr std::string_view ModelName = "Empty";
};

struct CountingSource final : DataSource {
    explicit CountingSource(std::string name) : DataSource(ModelType::Of<Empty>(), name) {}

    bool IsExists() override { return saves > 0; }
    void Delete() override {}
    std::shared_ptr<DataModel> LoadDataModel() override { return nullptr; }
    bool SaveDataModel(const DataModel&) override {
        // The throw comes before the count, so a failed save leaves the counter at 0.
        if (Identifier() == "bad") throw std::runtime_error("disk");
        return ++saves;
    }

    int saves = 0;
};

class AppHostTest : public FoundationTest {
protected:
    // The plugins are added in the order 0, 100, 10, so a trace sorted by layer cannot come from
    // the order of adding. The frames at the end let the delayed configuration steps finish. The
    // result is null if no host is attached or it is of another type.
    std::shared_ptr<CommonAppHost> Start() {
        const auto builder = AppHost::CreateDefault();
        builder->SetServiceContainer(std::make_shared<ServiceContainer>())
            .AddPlugin(std::make_shared<Member<0>>(trace))
            .AddPlugin(std::make_shared<Member<100>>(trace))
            .AddPlugin(std::make_shared<Member<10>>(trace));
        // A plugin type that is already present is refused, even as a new object.
        EXPECT_THROW(builder->AddPlugin(std::make_shared<Member<0>>(trace)), std::logic_error);
        builder->BuildAndRunAsync().Forget();
        // Once the host is built, its parts can no longer be exchanged on the builder.
        EXPECT_THROW(builder->SetServiceContainer(nullptr), std::logic_error);
        RunFrames(10);
        return std::dynamic_pointer_cast<CommonAppHost>(AppHost::Instance());
    }

    // Needs an attached host, because the source joins the storage service found through the
    // static accessor.
    static std::shared_ptr<CountingSource> AddSource(std::string name) {
        auto source = Make<CountingSource>(name);
        source->Load();
        AppHost::StorageService().DataSources().Add(source);
        return source;
    }

    Trace trace = std::make_shared<std::string>();
};

TEST_F(AppHostTest, StartsFromTheHighestLayerAndStopsInMirrorOrder) {
    Start();
    // The first host is still attached, so a second one must fail to start and leave no letter in
    // the trace.
    EXPECT_THROW(AppHost::CreateDefault()->Build()->RunAsync().Get(), std::logic_error);
    AppLifecycle::Quit();
    // Each plugin is configured and run before the next lower layer begins. Launch and resume also
    // go from 100 down to 0, while pause and quit go from 0 up to 100. The quit raises the pause
    // first because the host was not paused.
    EXPECT_EQ(*trace, "c100 x100 c10 x10 c0 x0 l100 l10 l0 r100 r10 r0 p0 p10 p100 q0 q10 q100 ");
    EXPECT_FALSE(AppHost::Instance());
}

TEST_F(AppHostTest, AFailedSaveStopsNeitherTheOtherSavesNorTheQuit) {
    const auto host = Start();
    // The failing source stands in the middle, so the count of the last one shows that saving went
    // on past the error.
    const auto sources = {AddSource("a"), AddSource("bad"), AddSource("b")};
    EXPECT_THROW(host->ProcessAppQuit(), AggregateException);
    for (const auto& source : sources) EXPECT_EQ(source->saves, source->Identifier() == "bad" ? 0 : 1);
    EXPECT_THAT(*trace, testing::EndsWith("q0 q10 q100 "));
    EXPECT_FALSE(AppHost::Instance());
}

TEST_F(AppHostTest, ASubscribersErrorReachesTheCallerAfterTheSave) {
    const auto host = Start();
    const auto source = AddSource("a");
    // The error must be held back until the storage has saved, and only then reach whoever
    // reported the pause.
    host->AppPause.Add(host.get(), [] { throw std::domain_error("subscriber"); });
    EXPECT_THROW(host->ProcessAppPause(), std::domain_error);
    EXPECT_EQ(source->saves, 1);
}

TEST_F(AppHostTest, ChangesWaitForTheOutermostPassHoweverItEnds) {
    AppLifecycleDispatcher dispatcher;
    dispatcher.Add({std::make_shared<Member<0>>(trace)});
    // The removal is asked for during a pass, so it must wait. The nested pass ends first and must
    // not apply it, which the count of 1 shows. The outer pass then ends by an exception and still
    // has to apply it, leaving 0.
    const auto pass = [&](IAppLifecycleHandler& handler) {
        dispatcher.Remove(handler);
        dispatcher.EnumerateBackward(&IAppLifecycleHandler::OnAppPause);
        EXPECT_EQ(dispatcher.Count(), 1);
        throw std::domain_error("handler");
    };
    EXPECT_THROW(dispatcher.EnumerateForward(pass), std::domain_error);
    EXPECT_EQ(dispatcher.Count(), 0);
}

/// Takes a frame to add its letter. '!' fails then, and '?' when it is prepared.
struct Letter final : IPipelineTask<std::string> {
    Letter(char letter, PipelineTaskRunCase runCase) : letter(letter), runCase(runCase) {}

    PipelineTaskRunCase RunCase() const override { return runCase; }
    PipelineTaskStatus Status() const override { return {}; }
    void Prepare(PipelineBase&) override {
        if (letter == '?') throw std::domain_error("unprepared");
    }
    Future<PipelineTaskStatus> ExecuteAsync(PipelineBase&, std::string& text) override {
        co_await Delay(1);
        // The letter is added before the failure, so the trace shows that a failing task did run.
        text += letter;
        if (letter == '!') throw std::domain_error("task");
        co_return PipelineTaskStatus::Succeeded;
    }

    char letter;
    PipelineTaskRunCase runCase;
};

// In the first pipeline '!' fails, so b is skipped and F, meant for failures, runs. In the second
// '?' fails while being prepared, before c could add its letter. The third is unaffected, which
// gives "a!Fde".
TEST_F(AppHostTest, PipelinesRunInTurnAndAfterAFailureOnlyFailureTasksRun) {
    const auto submit = [&](std::string_view letters) {
        // All pipelines write to the same text, so two running at once would mix their letters.
        PipelineBuilder<std::string> builder(trace);
        for (const char letter : letters) {
            builder.AddTask(std::make_shared<Letter>(
                letter, letter == 'F' ? PipelineTaskRunCase::OnFailure : PipelineTaskRunCase::OnSuccess));
        }
        return builder.BuildAndSubmit();
    };
    const std::array pipelines{submit("a!bF"), submit("c?"), submit("de")};
    RunFrames(20);
    EXPECT_EQ(*trace, "a!Fde");
    EXPECT_EQ(pipelines[0]->Status(), PipelineStatus::Failed);
    EXPECT_EQ(pipelines[1]->Status(), PipelineStatus::Failed);
    EXPECT_EQ(pipelines[2]->Status(), PipelineStatus::Succeeded);
    EXPECT_EQ(TimesLogged("unprepared"), 1);
    // A pipeline that has already been submitted cannot be queued again, not even after it
    // succeeded.
    EXPECT_THROW(PipelineExecutor::Instance().Add(pipelines[2]), std::logic_error);
}

TEST_F(AppHostTest, AFailedConfigurationStepLeavesTheRestQueued) {
    ConfigurationQueue<std::string> queue;
    queue.Add([](std::string& text) -> Future<> {
        text += 'a';
        throw std::domain_error("step");
    });
    queue.Add([](std::string& text) { text += 'b'; });
    // The failing step is taken off the queue before its error is reported. The second call
    // therefore runs just the remaining step, and the text becomes "ab", not "aab".
    EXPECT_TRUE(queue.Process(trace).IsFaulted());
    EXPECT_EQ(*trace, "a");
    queue.Process(trace).Get();
    EXPECT_EQ(*trace, "ab");
}

TEST(CallbackWrapperTest, ATransientWrapperAnswersOnceAndALastingOneUntilDisposed) {
    std::vector<int> heard;
    const auto hear = [&](int value) { heard.push_back(value); };
    // Nothing here holds the wrapper after this line, so it must stay alive by itself until its
    // callback comes, which may be on another thread. The second call finds it used up, and 2 is
    // never heard.
    const auto once = std::make_shared<PInvoke::Int32CallbackWrapper>(hear)->GetCallback();
    std::thread([&] { once.callback(once.ptr, 1); }).join();
    once.callback(once.ptr, 2);

    // Without options the wrapper goes on answering after the first call. Disposing it silences
    // the callback already handed out, so 5 is missing from the list.
    const auto wrapper =
        std::make_shared<PInvoke::JsonCallbackWrapper<int>>(hear, PInvoke::CallbackWrapperOptions::None);
    const auto lasting = wrapper->GetCallback();
    lasting.callback(lasting.ptr, "3");
    lasting.callback(lasting.ptr, "4");
    wrapper->Dispose();
    lasting.callback(lasting.ptr, "5");

    AndroidJni::JsonCallbackWrapper<int>(hear).Invoke("onComplete", {std::string("6")});
    AndroidJni::VoidCallbackWrapper([&] { hear(7); }).Invoke("onComplete", {});
    EXPECT_THAT(heard, ElementsAre(1, 3, 4, 6, 7));
}

TEST(ExtendedVersionTest, OrdersByNumberThenByTextAndParsesStrictly) {
    // 1.02 and 1.2 have equal numbers, so their text decides. 1.2.3 comes before 1.10 because 2 is
    // less than 10.
    const std::array rising{"1", "1.0", "1.02", "1.2", "1.2.3", "1.10"};
    for (std::size_t i = 1; i < rising.size(); ++i)
        EXPECT_LT(ExtendedVersion(rising[i - 1]), ExtendedVersion(rising[i]));
    // Spaces, the plus sign and leading zeros are accepted but do not survive in the clone's text.
    EXPECT_EQ(ExtendedVersion(" +1 .02").Clone().ToString(), "1.2");
    for (const char* bad : {" ", "1..2", "1x", "2147483648", "1.-1"}) EXPECT_ANY_THROW(ExtendedVersion{bad}) << bad;
}

}  // namespace

}  // namespace Inkvale::Framework
