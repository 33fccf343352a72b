/*
 * Registers the happy hours types and the two proposal events, for the league and the season
 * event. For each event, one function makes the controller from its parent, visual settings and
 * test settings, and another connects the finished controller to the level's pay through a
 * HappyHoursPayRule. The pay orders and the event orders are separate scales.
 */
#include "events/happyhours/RegisterHappyHoursTypes.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "engine/base/TypeRegistry.h"
#include "events/happyhours/HappyHoursLeagueProposeController.h"
#include "events/happyhours/HappyHoursPayRule.h"
#include "events/happyhours/HappyHoursSeasonEventProposeController.h"
#include "events/happyhours/HappyHoursVisualSettings.h"
#include "events/happyhours/UiHappyHoursEvent.h"
#include "events/league/LeagueLinks.h"
#include "events/league/LeagueProposeController.h"
#include "events/seasonevent/SeasonEventLinks.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "levels/environment/LevelPayRules.h"

namespace Inkvale {

namespace {

// A level's pay is multiplied by the season's happy hours before the league's, though each multiplies a currency of
// its own; both come after the result's bonus and before the league's skulls.
constexpr int SeasonEventPayOrder = 200;
constexpr int LeaguePayOrder = 300;

}  // namespace

// Each happy hours come after the event that they belong to, which they are given.
void RegisterHappyHoursTypes() {
    // These names identify the types in the registry, so they must match whatever refers to the
    // types by name.
    TypeRegistry::Add<HappyHoursVisualSettings>("HappyHoursVisualSettings");
    TypeRegistry::Add<UiHappyHoursEvent>("UiHappyHoursEvent");
    ProposalEvents::Register({
        .name = "happyhours_league",
        .order = 50,
        .make =
            [](const ProposalEventContext& c) {
                // The parent is fetched from the events already made, so the league's own event
                // must come at an order below 50.
                return ProposalEvent::Of(Make<HappyHoursLeagueProposeController>(
                    c.Made<LeagueProposeController>(), LeagueLinks::Get().happyHoursVisualSettings,
                    c.abTestService->CommonData().happyHoursSettingsLeague));
            },
        .connect = ProposalEventKind::Connect<HappyHoursLeagueProposeController>(
            [](HappyHoursLeagueProposeController& happyHours) {
                // The rule keeps a plain pointer to the controller, which must therefore outlive
                // it. With a player multiplier of 2, a level's 10 skulls become 20 if the period
                // was on and announced at its start; other currencies pass through unchanged.
                LevelPayRules::Add(LeaguePayOrder,
                                   std::make_shared<HappyHoursPayRule>(&happyHours, CurrencyType::Skulls));
            }),
    });
    ProposalEvents::Register({
        .name = "happyhours_seasonevent",
        .order = 60,
        .make =
            [](const ProposalEventContext& c) {
                // Needs the season event's controller made before order 60, just as the league's
                // version needs its own parent.
                return ProposalEvent::Of(Make<HappyHoursSeasonEventProposeController>(
                    c.Made<SeasonEventProposeController>(), SeasonEventLinks::Get().happyHoursVisualSettings.Get(),
                    c.abTestService->CommonData().happyHoursSettingsSeasonEvent));
            },
        .connect = ProposalEventKind::Connect<HappyHoursSeasonEventProposeController>(
            [](HappyHoursSeasonEventProposeController& happyHours) {
                // Bound to SeasonEventPoints alone, so this rule and the league's never multiply
                // the same amount.
                LevelPayRules::Add(SeasonEventPayOrder,
                                   std::make_shared<HappyHoursPayRule>(&happyHours, CurrencyType::SeasonEventPoints));
            }),
    });
}

}  // namespace Inkvale
