/*
 * Holds the strings that name the reference flow's states, transitions and data; FlowSequencer
 * compares aliases exactly, so an unknown state alias makes SetState throw, while an unknown
 * transition alias makes ExecuteTransition do nothing.
 */
#pragma once

namespace Inkvale::UiKit::FlowKit {

/// The reference flow's states.
struct State {
    static constexpr auto Loader = "loader";
    static constexpr auto Main = "main";
    static constexpr auto Game = "gameplay";
    static constexpr auto Settings = "settings";
    static constexpr auto ResultWin = "win";
    static constexpr auto SingleChest = "single_chest";
    static constexpr auto NineChest = "nine_chest";
    static constexpr auto Roulette = "roulette";
    static constexpr auto PowerMeter = "powermeter";
    static constexpr auto ItemStore = "item_store";
    static constexpr auto Collection = "collection";
    static constexpr auto BuilderFreeLook = "builder_free_look";
    static constexpr auto BuilderUnlock = "builder_unlock";
    static constexpr auto RateUs = "rate_us";
    /// Not among the constants: the run counter's alias.
    static constexpr auto RunsCounter = "rc";
};

/// The reference flow's transition aliases.
struct Transition {
    static constexpr auto ToMain = "to_main";
    static constexpr auto ToGameplay = "to_gameplay";
    static constexpr auto ToResult = "to_result";
    static constexpr auto ToShop = "to_shop";
    static constexpr auto ToRoulette = "to_roulette";
    // The value is longer than the constant's name, and the value is what gets matched: executing
    // "to_builder" would not find this transition.
    static constexpr auto ToBuilder = "to_builder_free_look";
    static constexpr auto ToBuilderUnlock = "to_builder_unlock";
    static constexpr auto ToSettings = "to_settings";
};

// Not aliases of the flow: these have the dotted form of RunsCounterState::RUNS_KEY, under which
// the run count is stored.
struct DataKey {
    static constexpr auto Keys = "player.keys";
    static constexpr auto Stars = "player.stars";
};

}  // namespace Inkvale::UiKit::FlowKit
