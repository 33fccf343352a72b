/*
 * Wires the whole screen flow into a sequencer. It first creates the states and their settings,
 * then the predicates that guard some transitions, and last the transitions themselves, since
 * these need references to states that already exist. Menu buttons do not name a target state:
 * they execute a transition alias, which the main state's transitions map to a target. The states
 * after a level share their endings through two local helpers.
 */
#include "uikit/flow/FlowKitBuilder.h"

#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/services/Services.h"
#include "foundation/state/DataStateService.h"
#include "uikit/builder/flow/BuilderFlowStates.h"
#include "uikit/flow/FlowNames.h"
#include "uikit/flow/FlowSequencer.h"
#include "uikit/flow/FlowStates.h"
#include "uikit/flow/RateUsPopup.h"
#include "uikit/flow/SettingsPopup.h"
#include "uikit/menu/MainMenuScreen.h"
#include "uikit/screens/GalleryScreen.h"
#include "uikit/screens/PowerMeter.h"
#include "uikit/screens/ThreeItemShop.h"

namespace Inkvale::UiKit {

void FlowKitBuilder::BuildFerroWind(FlowSequencer& sequencer) {
    using namespace FlowKit;
    // The callbacks made below outlive this function, so they capture this pointer by value; the
    // sequencer must live as long as they can be called.
    FlowSequencer* flow = &sequencer;

    auto& loader = sequencer.CreateState<LoaderState>(State::Loader, "LoaderScreen");
    auto& runs = sequencer.CreateState<RunsCounterState>(State::RunsCounter, "$runs");
    // The same data service is read by the returning player predicate below.
    runs.data = DataStateService::Instance();

    const auto menuSettings = Make<MainMenuSettings>();
    // Only the pointer to the alias is captured, not its text, so it must point to a string that
    // outlives the menu, such as a constant.
    const auto execute = [flow](const char* alias) {
        return Callback<>(flow, [flow, alias] { flow->ExecuteTransition(alias); });
    };
    // These five aliases have to match the five on the main state's transitions below; a button
    // whose alias is missing there has no transition to execute.
    menuSettings->onPlayClicked = execute(Transition::ToGameplay);
    menuSettings->onRouletteClicked = execute(Transition::ToRoulette);
    menuSettings->onBuilderClicked = execute(Transition::ToBuilder);
    menuSettings->onSettingsClicked = execute(Transition::ToSettings);
    menuSettings->onShopClicked = execute(Transition::ToShop);
    auto& main = sequencer.CreateState(State::Main, "Main", menuSettings);
    auto& game = sequencer.CreateState(State::Game, "Ingame");
    auto& win = sequencer.CreateState(State::ResultWin, "ResultUnlock");
    auto& singleChest = sequencer.CreateState(State::SingleChest, "SingleChest");
    auto& nineChest = sequencer.CreateState(State::NineChest, "ChestRoom");
    auto& roulette = sequencer.CreateState(State::Roulette, "Roulette");
    auto& powerMeter = sequencer.CreateState(State::PowerMeter, "PowerMeter", Make<PowerMeterSettings>());
    auto& collection = sequencer.CreateState(State::Collection, "Gallery", Make<GallerySettings>());
    auto& builderFreeLook = sequencer.CreateState<BuilderFreeLookState>(State::BuilderFreeLook, "");
    auto& builderUnlock = sequencer.CreateState<BuilderUnlockState>(State::BuilderUnlock, "");
    auto& itemStore = sequencer.CreateState(State::ItemStore, "ThreeItemShop", Make<ThreeItemShopScreenSettings>());
    auto& rateUs = sequencer.CreateState<RateUsState>(State::RateUs, "");
    rateUs.IsExclusiveUI = false;
    auto& settings = sequencer.CreateState(State::Settings, "Settings", Make<PopupSettingsSettings>());
    settings.IsExclusiveUI = false;

    // The roulette's own settings say whether it is open; a flow whose roulette has none never offers it.
    const Ref<SequencerState> rouletteState = &roulette;
    const StatePredicate rouletteAvailable = [rouletteState] {
        // The settings are looked up on each call, not now, so settings given to the roulette
        // later still count. The roulette is created here without any, and the cast of a null
        // pointer is simply null.
        const auto* available =
            rouletteState ? dynamic_cast<const IRouletteAvailability*>(rouletteState->Settings.get()) : nullptr;
        return available != nullptr && available->IsRouletteAvailable();
    };
    const StatePredicate returningPlayer = [] {
        // A stored count of 2 passes and 1 does not; a missing key reads as 0 and also fails.
        return DataStateService::Instance()->Get<int>(RunsCounterState::RUNS_KEY, 0) > 1;
    };
    const StatePredicate rateUsNotShown = [] { return !RateUsSettings::WasGameRateShown(); };
    const StatePredicate keysCollected = [] {
        const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
        // Three keys are enough and two are not; without a statistics manager the answer is no.
        return statistics && statistics->CurrentKeysCount() > 2;
    };

    loader.GoesTo(&runs);
    // After the run counter the candidates are, in order, the roulette if open, the menu for a
    // returning player, and otherwise the game, so a first run goes past the menu.
    runs.GoesTo(&roulette, {rouletteAvailable}).GoesTo(&main, {returningPlayer}).GoesTo(&game);
    // Leaving for the game is the one transition here without the rollback exit type; the other
    // four destinations are side trips from the menu.
    main.GoesTo(&game, Transition::ToGameplay)
        .GoesTo(&roulette, Transition::ToRoulette, StateExitType::Rollback)
        .GoesTo(&builderFreeLook, Transition::ToBuilder, StateExitType::Rollback)
        .GoesTo(&collection, Transition::ToShop, StateExitType::Rollback)
        .GoesTo(&settings, Transition::ToSettings, StateExitType::Rollback);
    collection.GoesTo(&main);
    game.GoesTo(&win, Transition::ToResult);

    // From the power meter on, every list ends alike.
    const auto tail = [&](SequencerState& from, bool withPowerMeter, bool withItemStore) {
        // The flags keep a state from listing itself or an earlier step: the power meter leaves
        // itself out, and the item store leaves out both.
        if (withPowerMeter) from.GoesTo(&powerMeter);
        if (withItemStore) from.GoesTo(&itemStore);
        from.GoesTo(&roulette, {rouletteAvailable}).GoesTo(&main);
    };
    const auto afterBuilder = [&](SequencerState& from) {
        // The chest room needs the keys and is listed before the single chest, which has no
        // condition.
        from.GoesTo(&nineChest, {keysCollected}).GoesTo(&singleChest);
        tail(from, true, true);
    };
    // With the helper's additions, the win state lists rate us, builder unlock by alias, chest
    // room, single chest, power meter, item store, roulette and main, in that order.
    win.GoesTo(&rateUs, {rateUsNotShown}).GoesTo(&builderUnlock, Transition::ToBuilderUnlock);
    afterBuilder(win);
    // The builder unlock is repeated here, because a player sent to rate us has left the win state
    // and its list behind.
    rateUs.GoesTo(&builderUnlock, Transition::ToBuilderUnlock);
    afterBuilder(rateUs);
    afterBuilder(builderUnlock);
    tail(nineChest, true, true);
    tail(singleChest, true, true);
    tail(powerMeter, false, true);
    tail(itemStore, false, false);
    // The roulette is entered both from the menu and from the ends of the lists above, and its
    // only listed target is the menu.
    roulette.GoesTo(&main);
}

}  // namespace Inkvale::UiKit
