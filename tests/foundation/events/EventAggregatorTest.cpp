/*
 * Checks the order, errors, lifetime and waiting of event subscriptions, both through the static
 * EventDispatcher and on an EventAggregator of its own. Subscribers add a letter to a string when
 * they are called, so one comparison shows who heard an event, how often and in what order.
 */
#include "foundation/FoundationTest.h"
#include "foundation/events/EventAggregator.h"
#include "foundation/events/EventDispatcher.h"

namespace Inkvale {
namespace {

struct Ping : IEvent {};
// Derived from Ping, yet sent under its own type: subscribers to Ping do not hear it.
struct LoudPing : Ping {};
struct Pong : IEvent {};

struct Listener : Object, IEventSubscriber<Ping>, IEventSubscriber<Pong> {
    PendingWork OnHandleEventAsync(const Ping&) override {
        heard += 'i';
        // Whatever the test put in work is handed to the publication, which is not done until that
        // is.
        return work;
    }
    PendingWork OnHandleEventAsync(const Pong&) override {
        heard += 'o';
        // No value means there is nothing to wait for.
        return std::nullopt;
    }
    void Count() { heard += '+'; }

    std::string heard;
    // Empty unless a test sets it, so a Listener does not hold up a publication by default.
    PendingWork work;
};

class EventAggregatorTest : public FoundationTest {
protected:
    ISubscriptionToken Record(char name) {
        return EventDispatcher::Subscribe<Ping>([this, name] { calls += name; });
    }
    std::string Publish() {
        EventDispatcher::Dispatch(Ping{});
        // Returns and clears the letters in one step. Letters left by an earlier dispatch would
        // show up here too.
        return std::exchange(calls, "");
    }

    std::string calls;
};

// The subscriber c takes the place freed by a and so is called before b. It unsubscribes b during
// the first Publish, but b still hears that one, which gives "cb" and then "c". Had LoudPing
// reached them, the first result would be "cbc".
TEST_F(EventAggregatorTest, ANewSubscriberTakesTheFreedPlaceAndChangesWaitForTheNextNotice) {
    const ISubscriptionToken a = Record('a');
    const ISubscriptionToken b = Record('b');
    EventDispatcher::Unsubscribe(a);
    EventDispatcher::Unsubscribe({});
    EventDispatcher::Subscribe<Ping>([&](const Ping&) {
        calls += 'c';
        EventDispatcher::Unsubscribe(b);
    });
    EventDispatcher::Dispatch(LoudPing{});
    EXPECT_EQ(Publish(), "cb");
    EXPECT_EQ(Publish(), "c");
}

// The first call throws before a is reached. Had a been called, its letter would still be in calls
// and the second Publish would give "aa". The subscriber that threw stays subscribed.
TEST_F(EventAggregatorTest, AnErrorEndsOnlyThatPublicationAndReachesThePublisher) {
    bool throws = true;
    EventDispatcher::Subscribe<Ping>([&] {
        if (std::exchange(throws, false)) throw std::runtime_error("no");
    });
    Record('a');
    EXPECT_THROW(Publish(), std::runtime_error);
    EXPECT_EQ(Publish(), "a");
}

// The same method subscribed twice is called twice. The function that does not touch the listener
// is tied to it as well, so destroying the listener ends all three.
TEST_F(EventAggregatorTest, EachSubscribeCountsAndEndsWithItsOwner) {
    auto listener = std::make_unique<Listener>();
    EventDispatcher::Subscribe<Ping>(listener.get(), &Listener::Count);
    EventDispatcher::Subscribe<Ping>(listener.get(), &Listener::Count);
    EventDispatcher::Subscribe<Ping>(listener.get(), [this] { calls += 'l'; });
    EXPECT_EQ(Publish(), "l");
    EXPECT_EQ(listener->heard, "++");
    listener.reset();
    EXPECT_EQ(Publish(), "");
}

TEST_F(EventAggregatorTest, AScopeEndsItsOwnSubscriptionsAndAPublicationWaitsForPendingWork) {
    EventAggregator hub;
    Listener whole;
    Listener single;
    const Promise<> work;
    single.work = work.GetFuture();
    const auto scope = hub.CreateScope();
    scope->AddSubscriber(SubscriberDescriptor::ForAllNotices(&whole));
    // The cast picks the Ping side of a Listener, so single does not hear Pong. Adding it again
    // has no effect: the count is 2 with whole, and each Ping reaches it once.
    for (int i = 0; i < 2; ++i) hub.AddSubscriber(static_cast<IEventSubscriber<Ping>*>(&single));
    EXPECT_EQ(hub.SubscribersCount(), 2);

    const Future<> published = hub.PublishEventAsync(Ping{});
    // Nobody has work pending for Pong, so this is done at once while the Ping before it still
    // waits.
    EXPECT_TRUE(hub.PublishEventAsync(Pong{}).IsDone());
    EXPECT_FALSE(published.IsDone());
    work.TrySetResult();
    EXPECT_TRUE(published.IsDone());

    // Ends only what was added through the scope: whole misses the next Ping, and single hears it.
    scope->Dispose();
    hub.PublishEventAsync(Ping{}).Forget();
    EXPECT_EQ(whole.heard, "io");
    EXPECT_EQ(single.heard, "ii");
}

}  // namespace
}  // namespace Inkvale
