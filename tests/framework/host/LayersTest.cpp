/*
 * Checks how the plugins hub groups plugins by layer, and how the lifecycle dispatcher orders its
 * passes over handlers and copes with changes and errors during them. The hub tests use plugins
 * that only report a layer; a template number gives each its own type. The dispatcher tests share
 * a fixture whose handlers append their names to one trace, so the order of a pass reads back as a
 * list of strings. A handler can also carry an action that changes the dispatcher from inside its
 * own launch.
 */
#include <gmock/gmock.h>

#include "framework/host/AppHostPluginsHub.h"
#include "framework/host/AppLifecycleDispatcher.h"

namespace Inkvale::Framework {

namespace {

using testing::ElementsAre;
using Trace = std::shared_ptr<std::vector<std::string>>;

struct BasePlugin : IAppHostPlugin {
    explicit BasePlugin(int layer) : layer(layer) {}

    // Brace initialization rejects a narrowing conversion, so this compiles only while the enum's
    // underlying type can hold an int.
    AppHostLayer Layer() const override { return AppHostLayer{layer}; }
    void Setup(IAppHostBuilder&) override {}
    Future<> ConfigureAsync(IAppHost&) override { return Future<>::Completed(); }
    Future<> RunAsync(IAppHost&) override { return Future<>::Completed(); }

    int layer;
};

// The number exists only to make types distinct, because the hub accepts one plugin per exact
// type. Plugins with different numbers may share a layer.
template <int Id>
struct Plugin final : BasePlugin {
    using BasePlugin::BasePlugin;
};

// Keeps the hub's own iteration order and sorts nothing, so the expectations test that order
// itself.
std::vector<int> Layers(const AppHostPluginsHub& hub) {
    std::vector<int> layers;
    for (const auto& chunk : hub) layers.push_back(static_cast<int>(chunk.Layer()));
    return layers;
}

TEST(PluginsHubTest, ChunksRunFromTheHighestLayerAndPluginsInTheOrderAdded) {
    AppHostPluginsHub hub;
    const auto first = std::make_shared<Plugin<1>>(0);
    const auto second = std::make_shared<Plugin<2>>(0);
    hub.AddPlugin(first);
    hub.AddPlugin(std::make_shared<Plugin<3>>(100));
    hub.AddPlugin(std::make_shared<Plugin<4>>(10));
    hub.AddPlugin(second);
    hub.AddPlugin(std::make_shared<Plugin<5>>(50));
    // Five plugins give four chunks, since the two added at layer 0 share one.
    EXPECT_THAT(Layers(hub), ElementsAre(100, 50, 10, 0));
    const auto* shared = hub.GetChunk(AppHostLayer::Application);
    EXPECT_THAT(std::vector(shared->begin(), shared->end()), ElementsAre(first, second));

    try {
        // The type decides, not the layer: `Plugin<1>` already sits in layer 0, so another one is
        // refused at 90 too.
        hub.AddPlugin(std::make_shared<Plugin<1>>(90));
        ADD_FAILURE() << "a second plugin of a type was added";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Failed to add plugin of type 'Inkvale.Framework.Plugin<1>' because it already exists.");
    }
    EXPECT_FALSE(hub.ContainsChunk(AppHostLayer::PostInternal));
    // The refused plugin must not displace the one already held.
    EXPECT_EQ(hub.GetPlugin<Plugin<1>>(), first);
}

TEST(PluginsHubTest, PluginsAreFoundAndRemovedByTheirExactType) {
    AppHostPluginsHub hub;
    const auto only = std::make_shared<Plugin<1>>(10);
    hub.AddPlugin(only);
    hub.AddPlugin(std::make_shared<Plugin<2>>(0));
    // Given an object, the hub looks for that very object; another instance of the same type does
    // not count. The template form asks for the type alone.
    EXPECT_FALSE(hub.ContainsPlugin(std::make_shared<Plugin<1>>(10)));
    EXPECT_TRUE(hub.ContainsPlugin<Plugin<1>>());
    // `BasePlugin` is a base of both plugins held, yet a lookup by it finds neither, in the hub or
    // in a chunk.
    EXPECT_FALSE(hub.GetPlugin<BasePlugin>());
    EXPECT_FALSE(hub.GetChunk(AppHostLayer::PreApplication)->Get<BasePlugin>());
    EXPECT_FALSE(hub.RemovePlugin<BasePlugin>());
    EXPECT_FALSE(hub.RemovePlugin(std::shared_ptr<IAppHostPlugin>()));

    EXPECT_TRUE(hub.RemovePlugin(only));
    // A chunk disappears with its last plugin, so iteration never meets this layer again unless
    // something is added to it.
    EXPECT_FALSE(hub.ContainsChunk(AppHostLayer::PreApplication));
    EXPECT_FALSE(hub.RemovePlugin(only));
    EXPECT_TRUE(hub.RemovePlugin<Plugin<2>>());
    EXPECT_TRUE(Layers(hub).empty());
}

/// Notes its name on every call; `act` runs inside its launch.
struct Handler final : IAppLifecycleHandler {
    Handler(Trace trace, std::string name) : trace(trace), name(name) {}

    void OnAppLaunch() override {
        // The name is noted before the action runs, so a handler that removes itself still shows
        // up in the trace.
        trace->push_back(name);
        if (act) act();
    }
    void OnAppResume() override {}
    void OnAppPause() override { trace->push_back(name); }
    void OnAppQuit() override {}

    Trace trace;
    std::string name;
    std::function<void()> act;
};

class DispatcherTest : public testing::Test {
protected:
    // The dispatcher must keep its handlers alive, because several tests drop the returned pointer
    // and still expect the call.
    std::shared_ptr<Handler> Add(std::string name, AppHostLayer layer = AppHostLayer::Application, int order = 0) {
        auto handler = std::make_shared<Handler>(trace, name);
        dispatcher.Add({handler, layer, order});
        return handler;
    }

    std::vector<std::string> Launch() {
        // Clearing first makes the result cover one pass only.
        trace->clear();
        dispatcher.EnumerateForward(&IAppLifecycleHandler::OnAppLaunch);
        return *trace;
    }

    Trace trace = std::make_shared<std::vector<std::string>>();
    AppLifecycleDispatcher dispatcher;
};

TEST_F(DispatcherTest, ForwardIsByLayerDownAndOrderUpAndBackwardIsItsMirror) {
    const auto a = Add("A", AppHostLayer::Internal, 0);
    Add("B", AppHostLayer::Application, 5);
    Add("C", AppHostLayer::Application, -1);
    Add("D", AppHostLayer::PostInternal, -1000);
    // Adding a handler again changes nothing: the count stays at 4 and its first layer, Internal,
    // is kept.
    dispatcher.Add({a, AppHostLayer::Application, 9});
    EXPECT_EQ(dispatcher.Count(), 4);
    EXPECT_EQ(dispatcher.TryGetDescriptor(*a)->layer, AppHostLayer::Internal);
    // Layer is compared before order, so D with -1000 still follows A. Within Application, C with
    // -1 precedes B with 5.
    EXPECT_THAT(Launch(), ElementsAre("A", "D", "C", "B"));
    trace->clear();
    dispatcher.EnumerateBackward(&IAppLifecycleHandler::OnAppPause);
    EXPECT_THAT(*trace, ElementsAre("B", "C", "D", "A"));
    // A null callback must be accepted; an exception here would fail the test.
    dispatcher.EnumerateForward(nullptr);
}

TEST_F(DispatcherTest, ChangesDuringAPassWaitForItsEndWithRemovalsFirst) {
    const auto self = Add("self");
    const auto juggler = Add("juggler");
    const auto added = std::make_shared<Handler>(trace, "added");
    self->act = [&] { dispatcher.Remove(*self); };
    juggler->act = [&] {
        // The calls are add, remove, add, but they take effect only after the pass, removals
        // first. The juggler is therefore taken out and put back. Were additions applied first,
        // its own would be a duplicate and the removal would then drop it.
        dispatcher.Add({added});
        dispatcher.Remove(*juggler);
        dispatcher.Add({juggler});
    };
    EXPECT_THAT(Launch(), ElementsAre("self", "juggler"));
    // The next pass should only show who is registered, so neither handler may change the
    // dispatcher again.
    self->act = juggler->act = nullptr;
    // Equal layers and orders keep no defined order.
    EXPECT_THAT(Launch(), testing::UnorderedElementsAre("juggler", "added"));
    EXPECT_FALSE(dispatcher.Contains(*self));
}

TEST_F(DispatcherTest, TheSafePassCallsEveryHandlerAndKeepsTheirErrorsInOrder) {
    Add("first");
    Add("second");
    Errors errors;
    dispatcher.EnumerateBackwardSafely(
        [&](IAppLifecycleHandler& handler) { throw std::domain_error(dynamic_cast<Handler&>(handler).name); }, errors);
    // An ASSERT ends the test here, since indexing a shorter list below would be undefined.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THROW(std::rethrow_exception(errors[0]), std::domain_error);
    try {
        // A backward pass reaches "second" before "first", so its error is stored at index 0.
        std::rethrow_exception(errors[0]);
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "second");
    }
    // A plain pass ends at the first error.
    EXPECT_THROW(dispatcher.EnumerateForward([&](IAppLifecycleHandler& handler) {
        trace->push_back("called");
        throw std::domain_error("stop");
    }),
                 std::domain_error);
    // Two handlers are registered but only one entry appears, so the second was never reached.
    EXPECT_THAT(*trace, ElementsAre("called"));
}

}  // namespace

}  // namespace Inkvale::Framework
