#pragma once

#include "core/level/LevelContext.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ILevelOutcome;
class LevelProgress;
struct LevelBodyData;

/// Holds the context and the progress of the loaded level. Both are null while none is loaded.
class ILevelEnvironment {
public:
    virtual ~ILevelEnvironment() = default;

    virtual Ref<LevelContext> Context() const = 0;
    virtual Ref<LevelProgress> Progress() const = 0;
    /// The progress, as far as the player's records read it.
    virtual Ref<ILevelOutcome> Outcome() const = 0;

    virtual void LoadEnvironment(const LevelDescription& level, const LevelBodyData& levelData) = 0;
    /// Stores the progress, unless the level is being reloaded.
    virtual void Unload() = 0;
};

}  // namespace Inkvale
