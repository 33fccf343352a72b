/*
 * Starts the UI kit's flow as a program of its own. `Start` registers settings, queues the UI
 * manager, builds the sequencer and its states, adapts them in `ConfigureStates` and only then
 * runs it. States this program has nothing to show for are passed by, and the menu reads its
 * numbers from the statistics service.
 */
#include "app/kitflow/KitFlowHost.h"

#include "app/kitflow/KitAdsInfo.h"
#include "core/startup/InitializationUtil.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/Services.h"
#include "uikit/flow/FerroWindAbTestData.h"
#include "uikit/flow/FlowKitBuilder.h"
#include "uikit/flow/FlowNames.h"
#include "uikit/flow/FlowSequencer.h"
#include "uikit/managers/UiManager.h"
#include "uikit/menu/MainMenuScreen.h"
#include "uikit/menu/ProgressMap.h"

namespace Inkvale {

int KitAdsInfo::CurrentPlayerLevel() {
    const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
    // Level 1 stands in while there is no statistics service.
    return statistics ? statistics->CurrentLevelNumber() : 1;
}

void KitFlowHost::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("uiManagerTemplate", uiManagerTemplate);
    visit("progressMap", progressMap);
}

void KitFlowHost::Start() {
    InitializationUtil::RegisterAnalyticsSettings();
    InitializationUtil::RegisterAdvertisingSettings({Make<UiKit::FerroWindAbTestData>()}, Make<KitAdsInfo>());
    InitializationQueue::Instance()->AddService<UiKit::UiManager>(uiManagerTemplate);

    sequencer = Make<UiKit::FlowSequencer>();
    // Fills the sequencer with the states that `ConfigureStates` looks up by alias, so it has to
    // come first.
    UiKit::FlowKitBuilder::BuildFerroWind(*sequencer);
    ConfigureStates();
    sequencer->SetEntryState(UiKit::FlowKit::State::Loader);
    sequencer->Run();
}

void KitFlowHost::PassBy(std::string_view stateAlias, std::string_view missing, bool keepsGoing) {
    // The alias must name a state that was built, as the result is used without a test.
    UiKit::SequencerState* state = sequencer->GetState(stateAlias);
    // One that keeps going is left by its own transitions at once; any other is never chosen.
    state->StateSkip = keepsGoing ? UiKit::StateSkipType::Exit : UiKit::StateSkipType::Skip;
    Log::Info("Flow: '{}' is passed by: this program has no {}", stateAlias, missing);
}

void KitFlowHost::ConfigureStates() {
    using State = UiKit::FlowKit::State;

    // A cast to a reference throws `std::bad_cast` if the main state holds settings of another
    // class, so a mismatch shows at start.
    auto& menu = dynamic_cast<UiKit::MainMenuSettings&>(*sequencer->GetState(State::Main)->Settings);
    // The service is looked up on each call, not captured, so one that is registered later is
    // still found. Until then the menu gets 0.
    menu.getCurrencyAmount = [] {
        const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
        return statistics ? statistics->SoftCurrency() : 0;
    };
    menu.keysCount = [] {
        const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
        return statistics ? statistics->CurrentKeysCount() : 0;
    };
    menu.progressMapDelegate = progressMap.Get();

    // The only state here that is entered and left at once, with `Exit`; the rest are given
    // `Skip`.
    PassBy(State::ResultWin, "result screen", true);
    PassBy(State::SingleChest, "single chest", false);
    PassBy(State::NineChest, "chest room", false);
    PassBy(State::Roulette, "roulette", false);
    PassBy(State::PowerMeter, "power meter", false);
    PassBy(State::ItemStore, "three-item shop", false);
    PassBy(State::Collection, "gallery", false);
    PassBy(State::BuilderUnlock, "builder", false);
    PassBy(State::BuilderFreeLook, "builder", false);
}

}  // namespace Inkvale
