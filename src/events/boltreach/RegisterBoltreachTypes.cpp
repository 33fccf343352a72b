/*
 * Plugs the event into the game's registries in two stages. The first adds the settings section,
 * the source of the level order, the type names and a recipe for the proposal, without building
 * the controller. Connect is the second: it needs the finished controller, and adds the route
 * home, the pay rule and the level finishers.
 */
#include "events/boltreach/RegisterBoltreachTypes.h"

#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "events/boltreach/BoltreachAnimatedLevelFinisher.h"
#include "events/boltreach/BoltreachFinishRoute.h"
#include "events/boltreach/BoltreachLeaveLevelFinisher.h"
#include "events/boltreach/BoltreachLinks.h"
#include "events/boltreach/BoltreachPayRule.h"
#include "events/boltreach/BoltreachProposalCompleteLevelFinisher.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachSettings.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/finishers/LevelFinishRoutes.h"
#include "levels/finishers/ModeFinishers.h"
#include "levels/order/LevelsOrder.h"
#include "levels/order/LevelsOrderServiceSelector.h"

namespace Inkvale {

namespace {

// The spin-off's map comes after every other route, since it only says where home is; its coins per kill are the
// last rule asked. Its aiming modes end their levels with finishers of their own.
constexpr int MapRoutePriority = 400;
constexpr int KillsPayOrder = 600;
// The hub's group of the spin-off comes after the dice board's and before the season's.
constexpr int LinksSectionOrder = 200;

void Connect(BoltreachProposeController& boltreach) {
    // The route is handed the controller, so it cannot be added before there is one.
    LevelFinishRoutes::Add(MapRoutePriority, std::make_shared<BoltreachFinishRoute>(&boltreach));
    LevelPayRules::Add(KillsPayOrder, std::make_shared<BoltreachPayRule>());
    // The holds test decides which modes get these makers. They are function pointers, so no
    // finisher is built here.
    ModeFinishers::Add({
        .holds = &GameModeExtension::IsBoltreachLiveOps,
        .leave = &ModeFinishers::MakerOf<BoltreachLeaveLevelFinisher>,
        .proposalEnd = &ModeFinishers::MakerOf<BoltreachProposalCompleteLevelFinisher>,
        .complete = &ModeFinishers::MakerOf<BoltreachCompleteLevelFinisher>,
        .sublevel = &ModeFinishers::MakerOf<BoltreachAnimatedLevelFinisher>,
    });
}

}  // namespace

void RegisterBoltreachTypes() {
    IngameData::SettingsGroup::AddSection<BoltreachLinks>("boltreach", LinksSectionOrder);
    // The links are read inside the lambda, when levels are asked for, not while registering. The
    // order must be set in the links by then, as the result is a reference.
    LevelsOrderServiceSelector::SetAimingModesLevels(
        []() -> LevelsOrder& { return *BoltreachLinks::Get().liveOpsLevelsOrder; });
    // Registered under a plain string, which does not follow if the class is renamed.
    TypeRegistry::Add<BoltreachSettings>("BoltreachSettings");
    TypeRegistry::Add<BoltreachVisualSettings>("BoltreachVisualSettings");
    ProposalEvents::Register({
        .name = "boltreach",
        .order = 20,
        .make =
            [](const ProposalEventContext& c) {
                // The settings are taken from the links when the event is made, so the section
                // must be filled before that.
                return ProposalEvent::Of(Make<BoltreachProposeController>(
                    BoltreachLinks::Get().settings, BoltreachLinks::Get().visualSettings, c.abTestService,
                    c.commonStatisticsService, c.playerStatisticService));
            },
        .nextStartReminderKey = PrefsKeys::Notifications::BoltreachNextLiveOps,
        .finishSoonReminderKey = PrefsKeys::Notifications::BoltreachFinishSoonLiveOps,
        .connect = ProposalEventKind::Connect<BoltreachProposeController>(&Connect),
    });
}

}  // namespace Inkvale
