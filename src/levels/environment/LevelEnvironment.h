/*
 * Holds one level's context and progress from LoadEnvironment() to Unload(). Outside that span the
 * three accessors give empty references, and Progress() and Outcome() share one object.
 */
#pragma once

#include "core/level/ILevelEnvironment.h"

namespace Inkvale {

/// The game's `ILevelEnvironment`.
class LevelEnvironment final : public Object, public ILevelEnvironment {
public:
    Ref<LevelContext> Context() const override;
    Ref<LevelProgress> Progress() const override;
    Ref<ILevelOutcome> Outcome() const override;
    void LoadEnvironment(const LevelDescription& level, const LevelBodyData& levelData) override;
    void Unload() override;

private:
    std::shared_ptr<LevelContext> context;
    std::shared_ptr<LevelProgress> progress;
};

}  // namespace Inkvale
