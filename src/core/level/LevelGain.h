#pragma once

#include "core/level/LevelResult.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// What one decision about the loaded level takes into the player's records. A won level is decided once; before
/// that, a gain paid at once (a bonus level's crate, an offer of the spin-off's map) may take the level's step
/// alone, and the decision then takes the rest.
struct LevelGain {
    /// The result that the level is decided with; the level may not show it yet.
    LevelResult result = LevelResult::None;
    /// The mode's step, which counts the level played: its next level index, its count of finished levels, the
    /// outfit bar's step and the after-level counters. Taken alone, it holds all of them, so that a game killed
    /// after it never holds the level counted by some of its records and not by others.
    bool takesStep = true;
    /// What the level's end pays besides its step.
    bool takesEnd = true;
};

/// The moment a decision about the loaded level is made. Each record of the player that a level's end advances
/// listens here, never to `LevelState::Finished`: the decision raises it once, and commits what they all store in
/// one commit, together with the record of what the player has not been shown yet.
struct LevelGainEvents {
    static inline Event<const LevelGain&> OnDecided;
    /// Raised after every listener of `OnDecided` has stored its part. From then until the level has finished, a
    /// record that its own screens read (a count, the outfit bar) reads as the level found it: the flow after a
    /// decision shows and routes by what it always has. Within the decision, everyone reads what is stored.
    static inline Event<> OnStored;
};

}  // namespace Inkvale
