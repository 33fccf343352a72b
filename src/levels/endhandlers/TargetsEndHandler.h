#pragma once

#include "core/level/LevelState.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "levels/endhandlers/ILevelEndHandler.h"
#include "targets/LevelTargetType.h"

namespace Inkvale {

class Level;
class LevelTargetController;

/// Ends a level by its figures: it is won when every enemy is hit. A subclass says what a friend's death means.
class TargetsEndHandler : public ILevelEndHandler {
public:
    TargetsEndHandler(Level* level, Callback<LevelState> onStateChanged);

    void Initialize() override;
    void Deinitialize() override;

protected:
    /// Runs once the state is FriendlyDeath.
    virtual void OnFriendHit() = 0;
    /// Runs a moment after the last hit, when the friends have been made immortal.
    virtual void OnWon() = 0;
    virtual bool IgnoresHitsIn(LevelState state) const;

    Ref<Level> level;
    Callback<LevelState> onStateChanged;
    Ref<LevelTargetController> targetController;

private:
    void TargetController_OnTargetHitted(LevelTargetType type);
    void Win();
};

}  // namespace Inkvale
