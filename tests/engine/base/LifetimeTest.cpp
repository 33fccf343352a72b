/*
 * Checks what happens to references, event handlers and callbacks when the objects behind them go
 * away. Listeners write their mark into one shared string, so its final text shows which handlers
 * ran, how often and in what order.
 */
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual void Greet() = 0;
};

struct Listener : IGreeter, Object {
    Listener(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void Greet() override { heard += mark; }
    void Count(int times) { heard.append(times, mark); }

    std::string& heard;
    char mark;
};

class LifetimeTest : public EngineTest {
protected:
    // Declared before the listeners, which keep a reference to it, so that it is built first and
    // destroyed last.
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
};

TEST_F(LifetimeTest, AStaleRefReadsAsNullEvenWhenItsSlotIsReused) {
    auto owned = std::make_unique<Listener>(heard, 'x');
    // IGreeter does not derive from Object, so the Ref has to track the object through a bare
    // interface pointer.
    const Ref<IGreeter> byInterface = static_cast<IGreeter*>(owned.get());
    byInterface->Greet();
    owned.reset();
    // Made right after the release, so it may get the same memory. The old Ref must still read as
    // null.
    const Listener successor(heard, 'y');

    EXPECT_EQ(byInterface, nullptr);
    EXPECT_THAT([&] { byInterface->Greet(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("IGreeter")));
}

TEST_F(LifetimeTest, DuplicateHandlersCountAndRemovalTakesTheNewest) {
    Event<int> event;
    event.Add(&a, &Listener::Count);
    event.Add(&b, &Listener::Greet);
    event.Add(&a, &Listener::Count);
    // b is subscribed with Greet and not with Count, so this removes nothing.
    event.Remove(&b, &Listener::Count);
    event.Raise(2);
    event.Remove(&a, &Listener::Count);
    event.Raise(1);

    // The first raise gives aa, b, aa and the second a, b. Had the older Count been removed, the
    // second would give b, a.
    EXPECT_EQ(heard, "aabaaab");
}

TEST_F(LifetimeTest, ARaiseRunsOverASnapshotButSkipsFreedOwners) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Listener>(heard, 'x');
    event->Add(&a, [&] {
        event->Remove(&b, &Listener::Greet);
        event->Add(&a, &Listener::Greet);
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::Greet);
    event->Add(&b, &Listener::Greet);
    event->Raise();

    // b was removed during the raise but is in the snapshot, a's Greet was added too late, and x
    // was freed before its turn. The raise even outlives the event itself.
    EXPECT_EQ(heard, "b");
}

TEST_F(LifetimeTest, AnExceptionEndsOnlyItsOwnHandler) {
    Event<> event;
    event.Add(&a, [] { throw std::runtime_error("boom"); });
    event.Add(&b, &Listener::Greet);
    event.Raise();

    EXPECT_EQ(heard, "b");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(LifetimeTest, APendingCallbackKeepsAPlainObjectAliveAndASubscriptionDoesNot) {
    Event<> event;
    const Ref<Listener> plain = Make<Listener>(heard, 'p');
    // Nothing owns it any more, yet it lasts the frame and can be taken up again.
    Callback<> pending(plain.Get(), &Listener::Greet);
    event.Add(plain.Get(), &Listener::Greet);
    RunFrames(2);
    pending.Take()();
    // Take has emptied the callback, so this call does nothing and p is heard once.
    pending();
    EXPECT_NE(plain, nullptr);

    RunFrames();
    event.Raise();
    EXPECT_EQ(plain, nullptr);
    EXPECT_EQ(heard, "p");
}

}  // namespace
}  // namespace Inkvale
