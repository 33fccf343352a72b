#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// How a level ended. `IngameSkip` is the skip of the in-level screen and `ResultSkip` that of the lose screen.
INKVALE_ENUM(LevelResult, None = 0, Complete = 1, Lose = 2, Leave = 3, Reload = 4, IngameSkip = 5, ProposalEnd = 6,
             ResultSkip = 7);

namespace LevelResultExtension {

constexpr bool IsCompleted(LevelResult result) {
    return result == LevelResult::Complete;
}

constexpr bool IsSkipped(LevelResult result) {
    return result == LevelResult::IngameSkip || result == LevelResult::ResultSkip;
}

constexpr bool IsLevelAccomplished(LevelResult result) {
    return IsCompleted(result) || IsSkipped(result);
}

constexpr bool IsProposalAccomplished(LevelResult result) {
    return result == LevelResult::ProposalEnd;
}

constexpr bool IsLevelOrProposalAccomplished(LevelResult result) {
    return IsLevelAccomplished(result) || IsProposalAccomplished(result);
}

}  // namespace LevelResultExtension

}  // namespace Inkvale
