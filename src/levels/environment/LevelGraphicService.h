/*
 * Declares the service that maps a mode and chapter to a color profile and draws the profile for
 * reward proposal scenes; it adds no fields of its own.
 */
#pragma once

#include "engine/base/Object.h"
#include "levels/environment/ILevelGraphicService.h"

namespace Inkvale {

/// Answers from `LevelGraphicSettings`.
class LevelGraphicService final : public Object, public ILevelGraphicService {
public:
    int GetLevelProfileIndex(GameMode mode, int chapterIndex, int levelIndex) const override;
    bool IsLevelProfileExists(GameMode mode, int chapterIndex, int levelIndex) const override;
    int RandomRewardProposalSceneIndex() const override;
};

}  // namespace Inkvale
