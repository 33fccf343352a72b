#pragma once

#include "core/level/LevelResult.h"

namespace Inkvale {

/// Where the loaded level stands. `ReturnToInitial` and `FinishDrawing` last no frame. Listeners of `Finished` still
/// find the context and the progress; those of `Unloaded` do not.
INKVALE_ENUM(LevelState, None = 0, Initialized = 1, Playing = 2, AllTargetsHitted = 3, OutOfAmmo = 4, EndPlaying = 5,
             Tutorial = 6, FriendlyDeath = 7, StageChanging = 8, Paused = 9, FinishDrawing = 11, ReturnToInitial = 12,
             Unloaded = 13, Finished = 14);

namespace LevelStateExtension {

constexpr bool CanSkipOnIngame(LevelState state) {
    return state == LevelState::Playing;
}

constexpr bool CanSkipOnResult(LevelState state) {
    return state == LevelState::EndPlaying;
}

constexpr bool CanReload(LevelState state) {
    return state == LevelState::Playing;
}

constexpr bool CanFinish(LevelState state, LevelResult result) {
    using enum LevelState;
    if (state == None || state == EndPlaying || state == Finished || state == Unloaded) return false;
    if (result == LevelResult::IngameSkip) return CanSkipOnIngame(state);
    return result != LevelResult::ResultSkip;
}

}  // namespace LevelStateExtension

}  // namespace Inkvale
