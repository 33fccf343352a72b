#pragma once

#include <string>

#include "core/enums/GameMode.h"
#include "core/level/LevelResult.h"
#include "core/lifecycle/IInitializable.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

class Level;

/// The way in which the rest of the game loads, plays, finishes and unloads levels.
class LevelsManager final : public SingletonBehaviour<LevelsManager>, public IInitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;

    const Ref<Level>& GetLevel() const { return level; }

    /// Loads a backdrop, such as `MenuScene`, in the colours of the mode's present level. It is never played.
    void LoadScene(GameMode gameMode, GameMode specifiedMode);
    void LoadLevel(GameMode gameMode, int levelIndex, bool isSublevel);
    /// For tools: that very level, whether or not it is in the order.
    void LoadLevelByTitle(GameMode gameMode, const std::string& title, bool isSublevel = false);
    void PlayLevel();
    /// Plays the loaded level under the in-level screen that is still open.
    void ReloadLevel();
    /// Goes straight to Unloaded.
    void UnloadLevel();
    /// Goes through Finished to Unloaded.
    void ClearLevel();

    void CompleteLevel(LevelResult resultState) { FinishLevel(resultState); }
    /// Records the result and runs what follows it. Logs and does nothing when the level may not finish now.
    void FinishLevel(LevelResult resultState);

private:
    Ref<Level> level;
};

}  // namespace Inkvale
