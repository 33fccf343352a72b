/*
 * Checks that four live events each take their proposal rules from their own fields of the shared
 * A/B data. A table pairs the pointers to an event's fields with the function that builds its
 * rules. One pass writes a distinct set of numbers through the pointers, and a second pass builds
 * the rules of each event and compares them with what was written.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/abtest/AbTestData.h"
#include "events/boltreach/BoltreachSettings.h"
#include "events/league/LeagueSettings.h"
#include "events/monopoly/MonopolySettings.h"
#include "events/seasonevent/SeasonEventSettings.h"

namespace Inkvale {
namespace {

/// Each event reads its own rules out of the A/B data, and none of another's: every event's fields are given values
/// of their own, and the rules of each must hold its values.
TEST(LiveOpsProposeSettings, EachEventReadsItsOwnRulesFromTheAbData) {
    AbTestData data;
    struct Event {
        const char* name;
        // Pointers to members hold no data themselves; they are applied to the one AbTestData
        // below, so all four events share that object.
        LiveOpsProposeSettings::AbFields fields;
        std::function<LiveOpsProposeSettings(const AbTestData&)> rules;
    };
    const std::array<Event, 4> events{{
        {"boltreach",
         {&AbTestData::isBoltreachSpinOffAvailable, &AbTestData::minLevelForBoltreachSpinOff,
          &AbTestData::boltreachSpinOffDurationSeconds, &AbTestData::boltreachSpinOffUseReloadTimer,
          &AbTestData::boltreachReloadTime, &AbTestData::boltreachNotificationSecondsBeforeLiveOpsFinish,
          &AbTestData::boltreachLiveOpsAvailabilitySettings},
         BoltreachSettings::LiveOpsProposeSettings},
        {"season",
         {&AbTestData::isSeasonEventAvailable, &AbTestData::minLevelForSeasonEvent,
          &AbTestData::seasonEventDurationSeconds, &AbTestData::seasonEventUseReloadTimer,
          &AbTestData::seasonEventReloadTime, &AbTestData::seasonEventNotificationSecondsBeforeLiveOpsFinish,
          &AbTestData::seasonEventAvailabilitySettings},
         SeasonEventSettings::LiveOpsProposeSettings},
        {"monopoly",
         {&AbTestData::isMonopolyAvailable, &AbTestData::minLevelForMonopoly, &AbTestData::monopolyDurationSeconds,
          &AbTestData::monopolySpinOffUseReloadTimer, &AbTestData::monopolyReloadTime,
          &AbTestData::monopolyNotificationSecondsBeforeLiveOpsFinish, &AbTestData::monopolyAvailabilitySettings},
         MonopolySettings::LiveOpsProposeSettings},
        {"league",
         {&AbTestData::isLeagueAvailable, &AbTestData::minLevelForLeague, &AbTestData::leagueDurationSeconds,
          &AbTestData::leagueUseReloadTimer, &AbTestData::leagueReloadTime,
          &AbTestData::leagueNotificationSecondsBeforeLiveOpsFinish, &AbTestData::leagueAvailabilitySettings},
         LeagueSettings::LiveOpsProposeSettings},
    }};
    // All rows are written before the first is read: a field listed for two events would then hold
    // the later row's value and fail the earlier row's checks.
    for (int i = 0; i < std::ssize(events); ++i) {
        const auto& fields = events[i].fields;
        // The two flags are set opposite to each other, so reading one for the other fails. They
        // alternate by row, true and false for row 0, false and true for row 1; rows 0 and 2 agree
        // in both, and the numbers tell those apart.
        data.*fields.isAvailable = i % 2 == 0;
        data.*fields.minLevel = 10 + i;
        data.*fields.duration = 1000.0f + static_cast<float>(i);
        data.*fields.useReloadTimer = i % 2 == 1;
        // Left at its default and not compared below.
        data.*fields.reloadTime = {};
        data.*fields.notificationBeforeFinish = 50.0f + static_cast<float>(i);
        (data.*fields.availability).cooldownSeconds = 300.0f + static_cast<float>(i);
    }
    for (int i = 0; i < std::ssize(events); ++i) {
        const LiveOpsProposeSettings rules = events[i].rules(data);
        EXPECT_EQ(rules.IsAvailable, i % 2 == 0) << events[i].name;
        EXPECT_EQ(rules.MinLevelForLiveOps, 10 + i) << events[i].name;
        // Small whole numbers are exact in a float, so plain equality works: row 2 writes and
        // expects 1002, 52 and 302.
        EXPECT_EQ(rules.DurationTime, 1000.0f + static_cast<float>(i)) << events[i].name;
        EXPECT_EQ(rules.IsReloadTimeUsed, i % 2 == 1) << events[i].name;
        EXPECT_EQ(rules.NotificationSecondsBeforeLiveOpsFinish, 50.0f + static_cast<float>(i)) << events[i].name;
        EXPECT_EQ(rules.AvailabilitySettings.cooldownSeconds, 300.0f + static_cast<float>(i)) << events[i].name;
    }
}

}  // namespace
}  // namespace Inkvale
