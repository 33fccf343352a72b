/*
 * Registers two asset types by name, then a proposal event that comes with a factory for its
 * controller and two notification keys.
 */
#include "gameflow/proposal/boltreach/RegisterBoltreachTypes.h"

#include "core/keys/PrefsKeys.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/boltreach/BoltreachProposeController.h"
#include "gameflow/proposal/boltreach/BoltreachSettings.h"
#include "gameflow/proposal/boltreach/BoltreachVisualSettings.h"

namespace Inkvale {

void RegisterBoltreachTypes() {
    TypeRegistry::Add<BoltreachSettings>("BoltreachSettings");
    TypeRegistry::Add<BoltreachVisualSettings>("BoltreachVisualSettings");
    ProposalEvents::Register(
        {"boltreach", 20,
         [](const ProposalEventContext& c) {
             // The settings are read when the factory runs and not at registration, so they need
             // to be loaded only by then. The lambda captures nothing and takes its services from
             // the context.
             return ProposalEvent::Of(Make<BoltreachProposeController>(
                 IngameData::Settings().boltreach.settings, IngameData::Settings().boltreach.visualSettings,
                 c.abTestService, c.commonStatisticsService, c.playerStatisticService));
         },
         PrefsKeys::Notifications::BoltreachNextLiveOps, PrefsKeys::Notifications::BoltreachFinishSoonLiveOps});
}

}  // namespace Inkvale
