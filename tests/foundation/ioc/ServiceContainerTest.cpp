/*
 * Checks the service container: which binding answers, what a refused registration leaves, how
 * long services live, how a constructor is chosen, and how cycles, threads and destroyed scene
 * objects are handled. The small types at the top exist to make those choices visible: some record
 * the constructor used or the services received, others write a letter to a shared log when
 * disposed. Types that take services list their constructors in a static Constructors(), from
 * which the container picks. The last tests cover the type names and assertion messages that such
 * errors are written with.
 */
#include <thread>

#include "foundation/FoundationTest.h"
#include "foundation/diagnostics/Assert.h"
#include "foundation/ioc/EngineFluentDescriptor.h"
#include "foundation/ioc/ServiceContainer.h"

namespace Inkvale {
namespace {

using testing::HasSubstr;

// The virtual destructor makes the interface polymorphic; for IC, the dynamic cast from a service
// back to Gatherer relies on that.
struct IA {
    virtual ~IA() = default;
};
struct IB {
    virtual ~IB() = default;
};
struct IC {
    virtual ~IC() = default;
};
struct A : Object, IA {};
struct OtherA : Object, IA {};
struct B : Object, IB {};
// Object stands between the two interfaces here, so the three parts lie at different addresses,
// and a conversion that failed to adjust the pointer would show in the comparisons.
struct Both : IA, Object, IB {};

template <class Interface, class... Needs>
struct Needing : Object, Interface {
    explicit Needing(std::shared_ptr<Needs>...) {}
    static auto Constructors() { return std::vector{ServiceConstructor::Of<Needing, Needs...>()}; }
};

// The shorter constructor is listed first, so the longer one cannot win by its place in the list.
// The text in chosen tells which constructor ran and whether IB came as null.
struct Choosy : Object, IC {
    Choosy(std::shared_ptr<IA>, std::shared_ptr<IB> b) : chosen(b ? "both" : "both, one null") {}
    explicit Choosy(std::shared_ptr<IA>) : chosen("a") {}
    static auto Constructors() {
        return std::vector{ServiceConstructor::Of<Choosy, IA>(), ServiceConstructor::Of<Choosy, IA, IB>()};
    }
    std::string chosen;
};

// Both constructors take one service, so length cannot decide between them once IA and IB are both
// bound.
struct Ambiguous : Object, IC {
    explicit Ambiguous(std::shared_ptr<IA>) {}
    explicit Ambiguous(std::shared_ptr<IB>) {}
    static auto Constructors() {
        return std::vector{ServiceConstructor::Of<Ambiguous, IA>(), ServiceConstructor::Of<Ambiguous, IB>()};
    }
};

// Reads the sizes while it is being constructed, so they show what the container held at that
// moment.
struct Gatherer : Object, IC {
    Gatherer(ServiceList<IA> all, std::shared_ptr<IServiceContainer> container)
        : count(all.size()), registered(container->Count()) {}
    static auto Constructors() {
        return std::vector{ServiceConstructor::Of<Gatherer, ServiceList<IA>, IServiceContainer>()};
    }
    std::size_t count;
    int registered;
};

// Keeps a reference to the log, so the string must outlive any container or scope that may still
// dispose the service.
template <class Interface>
struct Closing : Object, Interface, IDisposable {
    Closing(std::string& log, char name) : log(log), name(name) {}
    void Dispose() override { log += name; }
    std::string& log;
    char name;
};

// Matches a callable that throws a std::logic_error, or a type derived from it, whose message
// contains the text.
auto Refused(const std::string& text) {
    return testing::ThrowsMessage<std::logic_error>(HasSubstr(text));
}

class ServiceContainerTest : public FoundationTest {
protected:
    static constexpr auto Exclusive = ServiceBindingOptions::Exclusive;
    ServiceContainer container;
};

TEST_F(ServiceContainerTest, TheLatestBindingAnswersAndAListGivesAllInOrder) {
    const auto both = Make<Both>();
    container.AddSingletonService<A, IA>();
    container.CreateService(both).BindTo<IA>().BindTo<IB>().AsSingleton();
    container.AddTransientService<Gatherer, IC>();

    EXPECT_EQ(container.GetService<IA>(), both);
    EXPECT_EQ(container.GetService<IB>(), both);
    EXPECT_EQ(container.GetServices<IA>().at(1), both);
    // Both was bound to its interfaces only, so its own type is no service: GetService gives null
    // for it, while GetRequiredService below throws.
    EXPECT_EQ(container.GetService<Both>(), nullptr);
    const auto gatherer = std::dynamic_pointer_cast<Gatherer>(container.GetService<IC>());
    EXPECT_EQ(gatherer->count, 2u);
    // Descriptors are counted, not bindings: the three added here, with Both counted once for its
    // two interfaces, join three that the container holds from the start. The 4 in the next test
    // is the same sum with one descriptor added.
    EXPECT_EQ(gatherer->registered, 6);
    EXPECT_THAT([&] { container.GetRequiredService<Both>(); }, Refused("There is no service of type 'Inkvale.Both'."));
}

TEST_F(ServiceContainerTest, ARefusedRegistrationLeavesNothingBehind) {
    const auto reserving = ServiceDescriptor::For<B>(ServiceLifetime::Scoped, {{ServiceType::Of<IB>(), Exclusive}});
    container.AddService(reserving);
    // IA is bound before IB, the one that is refused, so a registration that stopped halfway would
    // leave IA answering.
    auto both = container.CreateService<Both>().BindTo<IA>().BindTo<IB>();
    EXPECT_THAT([&] { both.Apply(); }, Refused("marked as exclusive"));
    EXPECT_THAT([&] { container.AddService(reserving); }, Refused("same type"));
    EXPECT_EQ(container.GetService<IA>(), nullptr);
    EXPECT_EQ(container.Count(), 4);

    // The type and bindings are the same but the lifetime differs, so nothing matches and nothing
    // is removed.
    EXPECT_FALSE(container.RemoveService(ServiceDescriptor::For<B>(ServiceLifetime::Singleton, reserving.bindings)));
    EXPECT_TRUE(container.RemoveService(reserving));
    both.Apply();
    // Exclusive works in the other direction too: it is refused when IA already has a binding,
    // here the one from Both. The extra parentheses keep the comma between the template arguments
    // from splitting the macro's argument.
    EXPECT_THAT(([&] { container.AddSingletonService<A, IA>(Exclusive); }), Refused("an exclusive binding"));
}

TEST_F(ServiceContainerTest, LifetimesHoldAcrossScopesWhichDisposeInReverse) {
    std::string disposed;
    container.AddSingletonService<A, IA>([&](IServiceProvider&) { return Make<Closing<IA>>(disposed, 's'); });
    container.AddScopedService<B, IB>([&](IServiceProvider&) { return Make<Closing<IB>>(disposed, 'b'); });
    // Asking for IB first means 'b' is made before 'c' in the same scope, so disposal in reverse
    // order writes "cb".
    container.AddScopedService<Choosy, IC>([&](IServiceProvider& scope) {
        scope.GetRequiredService<IB>();
        return Make<Closing<IC>>(disposed, 'c');
    });
    // This instance is made by the caller, not by the container, and its 'i' never appears in the
    // log.
    container.AddSingletonService<Closing<IA>, IDisposable>(Make<Closing<IA>>(disposed, 'i'));
    const auto first = container.CreateScope();
    const auto second = container.CreateScope();

    EXPECT_EQ(first->GetService<IA>(), second->GetService<IA>());
    EXPECT_EQ(first->GetService<IC>(), first->GetService<IC>());
    EXPECT_NE(first->GetService<IB>(), second->GetService<IB>());
    EXPECT_NE(first->GetService<IDisposable>(), nullptr);
    first->Dispose();
    // A second Dispose changes nothing, so the log does not grow.
    first->Dispose();
    EXPECT_EQ(disposed, "cb");
    EXPECT_THAT([&] { first->GetService<IA>(); }, Refused("IServiceProvider"));
    container.Dispose();
    // Disposing the container adds only the singleton's 's'. The 'b' of the second scope, which is
    // still open, is not written.
    EXPECT_EQ(disposed, "cbs");
    // The open scope of a disposed container names the container in its error, while a scope that
    // was itself disposed names the provider.
    EXPECT_THAT([&] { second->GetService<IA>(); }, Refused("IServiceContainer"));
}

TEST_F(ServiceContainerTest, TransientsAreNewEachTimeAndDisposedOnlyOnRequest) {
    for (const bool captures : {false, true}) {
        std::string disposed;
        ServiceContainer own({.captureDisposableTransientServices = captures});
        own.AddTransientService<A, IA>([&](IServiceProvider&) { return Make<Closing<IA>>(disposed, 't'); });
        // Both results stay alive until the comparison ends, so the second cannot reuse the
        // address of the first. The two requests also give the two letters expected below.
        EXPECT_NE(own.GetService<IA>(), own.GetService<IA>());
        own.Dispose();
        EXPECT_EQ(disposed, captures ? "tt" : "");
    }
}

TEST_F(ServiceContainerTest, ChoosesTheLongestConstructorThatItCanServe) {
    const auto chosen = [](bool hasB, bool allowsDefaults) {
        ServiceContainer own({.allowToInjectDefaults = allowsDefaults});
        own.AddSingletonService<A, IA>();
        if (hasB) own.AddSingletonService<B, IB>();
        own.AddSingletonService<Choosy, Choosy>();
        return own.GetService<Choosy>()->chosen;
    };
    EXPECT_EQ(chosen(true, false), "both");
    EXPECT_EQ(chosen(false, false), "a");
    EXPECT_EQ(chosen(false, true), "both, one null");

    // Neither IA nor IB is bound yet, so no constructor can be served. Once Both supplies the two,
    // each constructor can be, and the error changes to an ambiguity.
    container.AddSingletonService<Ambiguous, IC>();
    EXPECT_THAT([&] { container.GetService<IC>(); }, Refused("No constructor for type 'Inkvale.Ambiguous'"));
    container.CreateService<Both>().BindTo<IA>().BindTo<IB>().Apply();
    EXPECT_THAT([&] { container.GetService<IC>(); }, Refused("ambiguous:\nInkvale.Ambiguous(Inkvale.IA)\n"));
}

TEST_F(ServiceContainerTest, ReportsACycleWithItsChain) {
    // IA needs IB, which needs IA again, so the reported chain begins and ends with the same type.
    container.AddSingletonService<Needing<IA, IB>, IA>();
    container.AddSingletonService<Needing<IB, IA>, IB>();
    const std::string a = "Inkvale.Needing<Inkvale.IA, Inkvale.IB>";
    EXPECT_THAT(
        [&] { container.GetService<IA>(); },
        Refused(fmt::format("service of type '{0}'.\n{0} ->\nInkvale.Needing<Inkvale.IB, Inkvale.IA> ->\n{0}", a)));
}

TEST_F(ServiceContainerTest, ThreadsThatAskTogetherGetOneSingleton) {
    std::atomic<int> made = 0;
    container.AddSingletonService<A, IA>([&](IServiceProvider&) {
        ++made;
        // Yielding inside the factory gives the other threads time to ask while the singleton is
        // still unfinished.
        std::this_thread::yield();
        return Make<A>();
    });
    {
        // The threads join as this block ends, so the count is read only after all four have their
        // answer.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) threads.emplace_back([&] { EXPECT_NE(container.GetService<IA>(), nullptr); });
    }
    EXPECT_EQ(made, 1);
}

TEST_F(ServiceContainerTest, ASceneServiceIsACopyOfItsTemplateAndReadsAsNullOnceDestroyed) {
    AddDocument("templates/Lamp", "{}");
    container.CreateEngineService<Transform>().SetPathToResource("templates/Lamp").BindTo<Component>().AsSingleton();
    const Ref<Component> lamp = container.GetService<Component>();
    EXPECT_FALSE(lamp->sceneObject->IsTemplate());
    Destroy(lamp->sceneObject);
    // The container still holds the singleton, but its scene object is gone after these frames,
    // and the service then reads as null.
    RunFrames();
    EXPECT_EQ(container.GetService<Component>(), nullptr);
}

TEST(TypeNameHelper, WritesShortAndFullNames) {
    const std::type_index type = typeid(std::pair<std::string, Needing<IA>>);
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(type), "std.pair<string, Inkvale.Needing<Inkvale.IA>>");
    // The short form drops the namespaces of nested arguments as well, not just that of the outer
    // type.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(type, false), "pair<string, Needing<IA>>");
}

TEST(Assert, SaysWhatWasExpectedAndWhatWasThere) {
    Assert::AreEquals(3, 3);
    // The first argument is the actual value and the second the expected one.
    EXPECT_THAT([] { Assert::AreEquals(3, 4); }, Refused("Expected: '4'\nBut was: '3'"));
    EXPECT_THAT([] { Assert::IsNull(std::make_shared<A>()); }, Refused("But was: 'Inkvale.A'"));
    EXPECT_THAT([] { Assert::IsTrue(false, "mine"); }, Refused("mine"));
    EXPECT_THAT(AssertionException("").StackTrace(), testing::EndsWith("\n"));
}

}  // namespace
}  // namespace Inkvale
