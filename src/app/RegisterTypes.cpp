/*
 * Gathers the registrations of all the modules named here into one call, then installs the
 * services, the initialization and the content management. As these are plain calls, they run in
 * the order written, which static initializers in separate source files would not guarantee. No
 * flag records that it has run, so a second call would repeat everything.
 */
#include "app/RegisterTypes.h"

#include "ads/RegisterAdsTypes.h"
#include "analytics/RegisterAnalyticsTypes.h"
#include "app/content/GameContentManagement.h"
#include "app/services/ServiceComposition.h"
#include "app/startup/InitializationUtil.h"
#include "core/RegisterCoreTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "events/boltreach/RegisterBoltreachTypes.h"
#include "events/boltreach/ui/RegisterBoltreachUiTypes.h"
#include "events/happyhours/RegisterHappyHoursTypes.h"
#include "events/league/RegisterLeagueTypes.h"
#include "events/league/ui/RegisterLeagueUiTypes.h"
#include "events/mansion/RegisterMansionTypes.h"
#include "events/mansion/ui/RegisterMansionUiTypes.h"
#include "events/monopoly/RegisterMonopolyTypes.h"
#include "events/monopoly/ui/RegisterMonopolyUiTypes.h"
#include "events/seasonevent/RegisterSeasonEventTypes.h"
#include "events/seasonevent/ui/RegisterSeasonEventUiTypes.h"
#include "foundation/RegisterFoundationTypes.h"
#include "gameflow/proposal/RegisterProposalTypes.h"
#include "gameflow/proposal/forcemeter/RegisterForceMeterTypes.h"
#include "gameflow/proposal/lottery/RegisterLotteryTypes.h"
#include "kit/RegisterKitFlowTypes.h"
#include "levels/RegisterLevelsTypes.h"
#include "objects/RegisterObjectsTypes.h"
#include "pets/RegisterPetsTypes.h"
#include "presentation/RegisterPresentationTypes.h"
#include "shooting/RegisterShootingTypes.h"
#include "shooting/projectiles/RegisterProjectileTypes.h"
#include "targets/RegisterTargetsTypes.h"
#include "ui/forcemeter/RegisterForceMeterUiTypes.h"
#include "ui/level/RegisterLevelUiTypes.h"
#include "ui/lottery/RegisterLotteryUiTypes.h"
#include "ui/menu/RegisterMenuTypes.h"
#include "ui/swipe/RegisterSwipeTypes.h"
#include "uikit/RegisterUiKitTypes.h"

namespace Inkvale {

// A new module needs both its include and its call here. Many features have two calls, one for
// their logic and one for their interface, and leaving out either leaves that half unregistered.
void RegisterTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterUiKitTypes();
    RegisterAnalyticsTypes();
    RegisterAdsTypes();
    RegisterCoreTypes();
    RegisterProposalTypes();
    // The events, each with its row of the list of event kinds.
    RegisterMansionTypes();
    RegisterBoltreachTypes();
    RegisterLeagueTypes();
    RegisterSeasonEventTypes();
    RegisterHappyHoursTypes();
    // The lottery, like the force meter below, is declared among the proposals but registered with
    // the events.
    RegisterLotteryTypes();
    RegisterMonopolyTypes();
    RegisterForceMeterTypes();
    RegisterLevelsTypes();
    RegisterObjectsTypes();
    RegisterTargetsTypes();
    RegisterShootingTypes();
    RegisterProjectileTypes();
    RegisterPresentationTypes();
    RegisterLevelUiTypes();
    RegisterLotteryUiTypes();
    RegisterForceMeterUiTypes();
    RegisterPetsTypes();
    RegisterMenuTypes();
    RegisterLeagueUiTypes();
    RegisterBoltreachUiTypes();
    RegisterSwipeTypes();
    RegisterMonopolyUiTypes();
    RegisterSeasonEventUiTypes();
    RegisterMansionUiTypes();
    RegisterKitFlowTypes();
    // The installs come after all the registrations, so whatever they look up by name at this
    // point can already be found. A registration added below them would not have that guarantee.
    ServiceComposition::Install();
    InitializationUtil::Install();
    GameContentManagement::Install();
}

}  // namespace Inkvale
