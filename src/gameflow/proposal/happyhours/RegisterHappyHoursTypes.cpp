/*
 * Registers the happy hours of the league and of the season event, with the types that both use.
 * Each registration holds two steps: `make` builds a controller from its parent event's
 * controller, its visual settings and its A/B settings, and `connect` adds a pay rule for that
 * controller to the level's pay. The settings are read when `make` runs, not when the event is
 * registered.
 */
#include "gameflow/proposal/happyhours/RegisterHappyHoursTypes.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/happyhours/HappyHoursLeagueProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursPayRule.h"
#include "gameflow/proposal/happyhours/HappyHoursSeasonEventProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursVisualSettings.h"
#include "gameflow/proposal/happyhours/UiHappyHoursEvent.h"
#include "gameflow/proposal/league/LeagueProposeController.h"
#include "gameflow/proposal/seasonevent/SeasonEventProposeController.h"
#include "levels/environment/LevelPayRules.h"

namespace Inkvale {

namespace {

// A level's pay is multiplied by the season's happy hours before the league's, though each multiplies a currency of
// its own; both come after the result's bonus and before the league's skulls.
constexpr int SeasonEventPayOrder = 200;
// The gap between the two numbers leaves room for a rule in between, such as one at 250.
constexpr int LeaguePayOrder = 300;

}  // namespace

// Each happy hours come after the event that they belong to, which they are given.
void RegisterHappyHoursTypes() {
    TypeRegistry::Add<HappyHoursVisualSettings>("HappyHoursVisualSettings");
    TypeRegistry::Add<UiHappyHoursEvent>("UiHappyHoursEvent");
    // Order 50 follows the league's own 40, because `make` asks the context for the league
    // controller that was made before.
    ProposalEvents::Register({
        .name = "happyhours_league",
        .order = 50,
        .make =
            [](const ProposalEventContext& c) {
                return ProposalEvent::Of(Make<HappyHoursLeagueProposeController>(
                    c.Made<LeagueProposeController>(), IngameData::Settings().league.happyHoursVisualSettings,
                    c.abTestService->CommonData().happyHoursSettingsLeague));
            },
        .connect = ProposalEventKind::Connect<HappyHoursLeagueProposeController>(
            [](HappyHoursLeagueProposeController& happyHours) {
                // The pay rule is given the address of the happy hours controller, so it can be
                // added only once that controller exists, which is why this stands in `connect`
                // and not in `make`.
                LevelPayRules::Add(LeaguePayOrder,
                                   std::make_shared<HappyHoursPayRule>(&happyHours, CurrencyType::Skulls));
            }),
    });
    // This order must stay above that of the season event, whose controller `make` asks for in the
    // same way.
    ProposalEvents::Register({
        .name = "happyhours_seasonevent",
        .order = 60,
        .make =
            [](const ProposalEventContext& c) {
                return ProposalEvent::Of(Make<HappyHoursSeasonEventProposeController>(
                    c.Made<SeasonEventProposeController>(),
                    IngameData::Settings().seasonEvent.happyHoursVisualSettings.Get(),
                    c.abTestService->CommonData().happyHoursSettingsSeasonEvent));
            },
        .connect = ProposalEventKind::Connect<HappyHoursSeasonEventProposeController>(
            [](HappyHoursSeasonEventProposeController& happyHours) {
                LevelPayRules::Add(SeasonEventPayOrder,
                                   std::make_shared<HappyHoursPayRule>(&happyHours, CurrencyType::SeasonEventPoints));
            }),
    });
}

}  // namespace Inkvale
