#include "events/boltreach/RegisterBoltreachTypes.h"

#include "core/keys/PrefsKeys.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "events/boltreach/BoltreachFinishRoute.h"
#include "events/boltreach/BoltreachPayRule.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachSettings.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/finishers/LevelFinishRoutes.h"

namespace Inkvale {

namespace {

// The spin-off's map comes after every other route, since it only says where home is; its coins per kill are the
// last rule asked.
constexpr int MapRoutePriority = 400;
constexpr int KillsPayOrder = 600;

void Connect(BoltreachProposeController& boltreach) {
    LevelFinishRoutes::Add(MapRoutePriority, std::make_shared<BoltreachFinishRoute>(&boltreach));
    LevelPayRules::Add(KillsPayOrder, std::make_shared<BoltreachPayRule>());
}

}  // namespace

void RegisterBoltreachTypes() {
    TypeRegistry::Add<BoltreachSettings>("BoltreachSettings");
    TypeRegistry::Add<BoltreachVisualSettings>("BoltreachVisualSettings");
    ProposalEvents::Register({
        .name = "boltreach",
        .order = 20,
        .make =
            [](const ProposalEventContext& c) {
                return ProposalEvent::Of(Make<BoltreachProposeController>(
                    IngameData::Settings().boltreach.settings, IngameData::Settings().boltreach.visualSettings,
                    c.abTestService, c.commonStatisticsService, c.playerStatisticService));
            },
        .nextStartReminderKey = PrefsKeys::Notifications::BoltreachNextLiveOps,
        .finishSoonReminderKey = PrefsKeys::Notifications::BoltreachFinishSoonLiveOps,
        .connect = ProposalEventKind::Connect<BoltreachProposeController>(&Connect),
    });
}

}  // namespace Inkvale
