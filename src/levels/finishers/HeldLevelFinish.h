#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/enums/GameMode.h"
#include "core/level/LevelResult.h"
#include "core/skins/PetSkinType.h"
#include "levels/environment/LevelProgressData.h"

namespace Inkvale {

/// What a won level stores when it reaches Finished, kept in the store from the moment the level is the player's: when
/// its result screen shows the win, or in a bonus level from its first crate on, as the crates are paid when they are
/// hit. The level's finish forgets it in the commit that stores the finish itself, and a start after a game closed or
/// killed in between stores it, so that the win, what it pays, the level count and a pet won are kept together,
/// exactly once.
class HeldLevelFinish {
public:
    struct Record {
        void Fields(FieldVisitor& visit);

        GameMode mode = GameMode::None;
        /// The name of the level's pay at its end, and what it pays.
        std::string claim;
        std::vector<LevelProgressData::Amount> pays;
        /// The mode's level index after the level; -1 where the level does not take the mode on.
        int nextIndex = -1;
        bool isCounted = false;
        /// The pets won from crates, and the name under which they are freed.
        std::vector<PetSkinType> pets;
        std::string petsClaim;
    };

    /// Keeps what the loaded level will store when it is finished with that result, in place of what was held, and
    /// commits the store at once. Nothing is held for the aiming modes, whose map keeps its own progress.
    static void Hold(LevelResult result);
    /// Keeps it again where it is held: what the level pays has grown, by the result's video.
    static void HoldAgain(LevelResult result);
    static bool IsHeld();
    /// Runs the level's finish, whose listeners store what is held, and forgets it in the same commit, made at once.
    static void Finish(const std::function<void()>& finish);
    /// Stores what a closed or killed game still held, and forgets it, in one commit: at a start.
    static void GrantHeld();
};

}  // namespace Inkvale
