/*
 * Checks that registered events are delivered later in the frame, in order, and that a key stays
 * watched until its last handler has gone. The fixture is itself the subscriber and writes what it
 * hears to heard, while RunFrames makes the deliveries happen.
 */
#include "core/events/GlobalEvent.h"
#include "core/events/InputKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

struct Dropped : Core::SingleSubscriptionEvent<Dropped, int> {};

class DeferredEventsTest : public EngineTest, public Object {
protected:
    DeferredEventsTest() { BehaviourLifecycle::Initialize(); }

public:
    void CountDown(int value) {
        heard.push_back(value);
        // Registers during a delivery: the 1 waits behind the 5 already in line, hence 2, 5, 1.
        if (value == 2) Dropped::Register(1);
    }
    void HearOne() { heard.push_back(1); }
    void HearTwo() { heard.push_back(2); }

    std::vector<int> heard;
};

TEST_F(DeferredEventsTest, EachRegistrationIsDeliveredOnceLateInTheFrame) {
    // Nobody listens yet, so the 9 is lost and not kept for later subscribers.
    Dropped::Register(9);
    RunFrames();
    // Subscribing the same handler twice must not make it hear twice.
    for (int i = 0; i < 2; ++i) Dropped::Subscribe(this, &DeferredEventsTest::CountDown);
    Dropped::Register(2);
    Dropped::Register(5);
    EXPECT_TRUE(heard.empty());
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre(2, 5, 1));
}

TEST_F(DeferredEventsTest, AKeyStaysWatchedWhileAnyHandlerRemains) {
    auto& pressed = Core::InputKeys::EventInputKeyDown();
    pressed.Subscribe(KeyCode::A, this, &DeferredEventsTest::HearOne);
    pressed.Subscribe(KeyCode::A, this, &DeferredEventsTest::HearTwo);
    pressed.Unsubscribe(KeyCode::A, this, &DeferredEventsTest::HearOne);
    InputFeed::KeyDown(KeyCode::A);
    // The key is not released in these three frames, yet the press is heard once.
    RunFrames(3);
    EXPECT_THAT(heard, testing::ElementsAre(2));
}

}  // namespace
}  // namespace Inkvale
