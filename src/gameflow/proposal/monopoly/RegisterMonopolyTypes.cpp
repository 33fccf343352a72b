/*
 * Makes the monopoly event known to the game: its three settings types go to the type registry,
 * and the event itself goes to the proposal events with a factory and two reminder keys.
 */
#include "gameflow/proposal/monopoly/RegisterMonopolyTypes.h"

#include "core/keys/PrefsKeys.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/monopoly/CurrencyAnnouncerSettings.h"
#include "gameflow/proposal/monopoly/MonopolyProposeController.h"
#include "gameflow/proposal/monopoly/MonopolySettings.h"
#include "gameflow/proposal/monopoly/MonopolyVisualSettings.h"

namespace Inkvale {

void RegisterMonopolyTypes() {
    TypeRegistry::Add<MonopolySettings>("MonopolySettings");
    TypeRegistry::Add<MonopolyVisualSettings>("MonopolyVisualSettings");
    TypeRegistry::Add<CurrencyAnnouncerSettings>("CurrencyAnnouncerSettings");
    // The factory captures nothing. It reads the settings from `IngameData` and the services from
    // its context when it is called, so registering needs none of them to be ready, and each call
    // makes a new controller.
    ProposalEvents::Register(
        {"monopoly", 10,
         [](const ProposalEventContext& c) {
             return ProposalEvent::Of(Make<MonopolyProposeController>(
                 IngameData::Settings().monopoly.settings, IngameData::Settings().monopoly.visualSettings,
                 c.abTestService, c.commonStatisticsService, c.playerStatisticService));
         },
         PrefsKeys::Notifications::MonopolyNextLiveOps, PrefsKeys::Notifications::MonopolyFinishSoonLiveOps});
}

}  // namespace Inkvale
