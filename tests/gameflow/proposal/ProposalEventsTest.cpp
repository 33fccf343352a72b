/*
 * Tests the list of event kinds from which the game makes its live events. A row has a name, an
 * order, a maker and, if wanted, reminder keys and a connect step; MakeAll runs the makers by
 * order and returns the events made, and connecting is a separate later step. The list is shared
 * by the whole process, so the fixture empties it for each test and restores it. The last test
 * boots the game and checks its own rows instead of made-up ones.
 */
#include <gmock/gmock.h>

#include "events/EventLookups.h"
#include "events/mansion/MansionRewardController.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

/// An event that counts its starts and can say when to remind; `made` holds the one made before it, if asked.
struct Probe final : Object, IInitializable, ILiveOpsNextStartNotification, ILiveOpsFinishSoonNotification {
    void Initialize() override { ++starts; }
    // Both reminders are always allowed here, so whether an event offers one depends on the keys
    // of its row alone.
    bool AllowRegisterNextStartNotification() const override { return true; }
    DateTime FireDateTimeNextStartNotification() const override { return {}; }
    bool AllowRegisterFinishSoonNotification() const override { return true; }
    DateTime FireDateTimeFinishSoonNotification() const override { return {}; }

    int starts = 0;
    Probe* made = nullptr;
};

/// An event with nothing to start and nothing to remind of.
struct Plain final : Object {};

// Makes a row whose maker builds a new Probe at each call. A key left empty means that the event
// offers no such reminder.
ProposalEventKind ProbeKind(std::string name, int order, std::string next = {}, std::string finish = {}) {
    return {std::move(name), order, [](const ProposalEventContext&) { return ProposalEvent::Of(Make<Probe>()); },
            std::move(next), std::move(finish)};
}

std::vector<std::string> Names(const std::vector<ProposalEvent>& events) {
    std::vector<std::string> names;
    for (const ProposalEvent& event : events) names.emplace_back(event.Name());
    return names;
}

// These tests start from an empty list, and give the game's rows back afterwards, so that a later test of the same
// process still finds them.
class ProposalEventsTest : public testing::Test {
protected:
    ProposalEventsTest() {
        // Kinds gives pointers to the rows in the list, so the rows are copied before they are
        // removed.
        for (const ProposalEventKind* kind : ProposalEvents::Kinds()) gameRows.push_back(*kind);
        UnregisterAll();
    }
    ~ProposalEventsTest() override {
        // The test's own rows go first: a game row that shares an order or a key with one of them
        // would be refused by an exception, and an exception that leaves a destructor ends the
        // program.
        UnregisterAll();
        for (ProposalEventKind& row : gameRows) ProposalEvents::Register(std::move(row));
    }

private:
    static void UnregisterAll() {
        // The names are copied first, as each removal changes the list that Kinds points into.
        std::vector<std::string> names;
        for (const ProposalEventKind* kind : ProposalEvents::Kinds()) names.push_back(kind->name);
        for (const std::string& name : names) ProposalEvents::Unregister(name);
    }

    std::vector<ProposalEventKind> gameRows;
};

TEST_F(ProposalEventsTest, RowsKeepTheirOrderWhateverTheOrderOfRegistrationAndANameRegisteredAgainIsReplaced) {
    ProposalEvents::Register(ProbeKind("late", 30));
    ProposalEvents::Register(ProbeKind("early", 10));
    ProposalEvents::Register(ProbeKind("middle", 20));
    // The same name replaces the first row whole, with its order: late moves from 30 to 5 and so
    // to the front, before 10 and 20.
    ProposalEvents::Register(ProbeKind("late", 5, "late_next"));

    std::vector<std::string> kinds;
    for (const ProposalEventKind* kind : ProposalEvents::Kinds()) kinds.push_back(kind->name);
    EXPECT_THAT(kinds, ElementsAre("late", "early", "middle"));
    EXPECT_EQ(ProposalEvents::Kinds().front()->nextStartReminderKey, "late_next");

    ProposalEvents::Unregister("early");
    EXPECT_THAT(Names(ProposalEvents::MakeAll({})), ElementsAre("late", "middle"));
}

TEST_F(ProposalEventsTest, ARowThatWouldBeAmbiguousOrCannotBeMadeIsRefused) {
    // The one valid row, against which rows below clash: by the order 10, or by board_next, which
    // counts as taken even when the new row wants it for its other reminder.
    ProposalEvents::Register(ProbeKind("board", 10, "board_next", "board_soon"));
    const struct {
        const char* why;
        ProposalEventKind kind;
        const char* message;
    } cases[] = {
        {"no name", ProbeKind("", 20), "an event kind needs a name"},
        {"no maker", {"bare", 20, {}, {}, {}}, "the event kind bare has no maker"},
        {"same order", ProbeKind("map", 10), "the event kinds board and map share an order"},
        {"a key of another's", ProbeKind("map", 20, "x", "board_next"),
         "the event kinds board and map share a reminder key"},
        {"one key twice", ProbeKind("map", 20, "map_key", "map_key"),
         "the event kind map gives both reminders one key"},
    };
    for (const auto& [why, kind, message] : cases)
        EXPECT_THAT([&] { ProposalEvents::Register(kind); }, testing::ThrowsMessage<std::invalid_argument>(message))
            << why;
    // A refused row leaves no trace, so only board is listed.
    EXPECT_EQ(ProposalEvents::Kinds().size(), 1u);
}

TEST_F(ProposalEventsTest, EachMakerSeesTheEventsMadeBeforeItAndAMissingOneIsLeftOut) {
    ProposalEvents::Register({"parent", 10, [](const ProposalEventContext& c) {
                                  // With the lowest order the parent is made first, and finds no
                                  // Probe before it.
                                  EXPECT_EQ(c.Made<Probe>(), nullptr);
                                  return ProposalEvent::Of(Make<Probe>());
                              }});
    ProposalEvents::Register({"child", 20, [](const ProposalEventContext& c) {
                                  auto child = Make<Probe>();
                                  child->made = c.Made<Probe>();
                                  return ProposalEvent::Of(child);
                              }});
    // Order 15 puts it between parent and child although it is registered after both; its empty
    // event takes up no place, so child is events[1].
    ProposalEvents::Register({"absent", 15, [](const ProposalEventContext&) { return ProposalEvent{}; }});
    ProposalEvents::Register(
        {"plain", 30, [](const ProposalEventContext&) { return ProposalEvent::Of(Make<Plain>()); }, "plain_next"});

    const std::vector<ProposalEvent> events = ProposalEvents::MakeAll({});
    ASSERT_THAT(Names(events), ElementsAre("parent", "child", "plain"));
    EXPECT_EQ(events[1].As<Probe>()->made, events[0].As<Probe>());
    // A lookup takes the class as it was made, and nothing else.
    EXPECT_EQ(events[2].As<Probe>(), nullptr);
    EXPECT_NE(events[2].As<Plain>(), nullptr);
    // Only what the controller can do is offered, and a reminder only with its key.
    EXPECT_EQ(events[2].Starter(), nullptr);
    // The row has a key, but a Plain has no reminder to give; events[0] below is the opposite
    // case, a Probe that could remind but has no key.
    EXPECT_EQ(events[2].NextStart(), nullptr);
    EXPECT_EQ(events[0].NextStart(), nullptr);
    EXPECT_EQ(events[0].FinishSoon(), nullptr);
    // The starter is the controller itself, seen through another interface.
    EXPECT_EQ(events[0].Starter(), events[0].As<Probe>());
}

TEST_F(ProposalEventsTest, ReminderKeysGoWithTheirEventAndOnlyWhereTheRowGivesThem) {
    ProposalEvents::Register(ProbeKind("both", 10, "both_next", "both_soon"));
    ProposalEvents::Register(ProbeKind("next only", 20, "only_next"));
    const std::vector<ProposalEvent> events = ProposalEvents::MakeAll({});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].NextStartReminderKey(), "both_next");
    EXPECT_EQ(events[0].FinishSoonReminderKey(), "both_soon");
    EXPECT_NE(events[0].FinishSoon(), nullptr);
    EXPECT_NE(events[1].NextStart(), nullptr);
    EXPECT_EQ(events[1].FinishSoon(), nullptr);
}

// A row's connect hears of its own made controller, once for each call, and a typed one leaves another class alone.
TEST_F(ProposalEventsTest, ARowConnectsOnlyItsOwnMadeControllerWhenTheCompositionAsks) {
    // The rows hold a reference to this local list, so they may be connected only while the test
    // body runs.
    std::vector<const Probe*> connected;
    ProposalEventKind probe = ProbeKind("probe", 10);
    probe.connect = ProposalEventKind::Connect<Probe>([&](Probe& made) { connected.push_back(&made); });
    ProposalEvents::Register(std::move(probe));
    ProposalEvents::Register(
        {.name = "plain",
         .order = 20,
         .make = [](const ProposalEventContext&) { return ProposalEvent::Of(Make<Plain>()); },
         .connect = ProposalEventKind::Connect<Probe>([&](Probe& made) { connected.push_back(&made); })});
    // Has no connect step, and connecting it must do nothing.
    ProposalEvents::Register(ProbeKind("unconnected", 30));

    const std::vector<ProposalEvent> events = ProposalEvents::MakeAll({});
    EXPECT_TRUE(connected.empty()) << "making connects nothing";
    for (const ProposalEvent& event : events) event.Connect();
    // Three events were asked and one call came: the plain row's step waits for a Probe and does
    // not run for a Plain.
    EXPECT_THAT(connected, ElementsAre(events[0].As<Probe>()));
}

// The game's own rows: start-up and the reminders depend on this order, and the reminders' keys are stored.
using GameEventListTest = MenuFixture;

TEST_F(GameEventListTest, TheGameMakesAndStartsItsEventsInTheOrderThatStartUpNeeds) {
    BootMenu();
    const std::vector<ProposalEvent>& events = Game().ProposalService()->Events();
    EXPECT_THAT(Names(events), ElementsAre("mansion_income", "mansion", "monopoly", "boltreach", "seasonevent",
                                           "league", "happyhours_league", "happyhours_seasonevent"));
    std::vector<std::string> nextKeys, finishKeys;
    for (const ProposalEvent& event : events) {
        // The mansion is no timed event: it has nothing to start.
        const bool timed = !event.Name().starts_with("mansion");
        EXPECT_EQ(event.Starter() != nullptr, timed) << event.Name();
        // The league and both happy hours are started like the other timed events but offer no
        // reminder, so they add no key.
        if (event.NextStart()) nextKeys.emplace_back(event.NextStartReminderKey());
        if (event.FinishSoon()) finishKeys.emplace_back(event.FinishSoonReminderKey());
    }
    EXPECT_THAT(nextKeys,
                ElementsAre("monopoly_next_live_ops", "boltreach_next_live_ops", "season_event_next_live_ops"));
    EXPECT_THAT(finishKeys, ElementsAre("monopoly_finish_soon_live_ops", "boltreach_finish_soon_live_ops",
                                        "season_event_finish_soon_live_ops"));
    // The accessors answer from the same list.
    EXPECT_EQ(EventLookups::League(*Game().ProposalService()), events[5].As<LeagueProposeController>());
    // The positions are those of the list above: mansion_income is 0 and league is 5.
    EXPECT_EQ(EventLookups::MansionIncome(*Game().ProposalService()), events[0].As<MansionRewardController>());
}

}  // namespace
}  // namespace Inkvale
