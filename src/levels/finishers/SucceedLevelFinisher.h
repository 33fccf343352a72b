#pragma once

#include <optional>

#include "levels/finishers/ILevelFinisher.h"
#include "levels/finishers/LevelFinishRoutes.h"

namespace Inkvale {

/// Shows the result screen, and after it the screen of the first route into the meta game that is due, the menu or
/// the next level.
class SucceedLevelFinisher : public ILevelFinisher {
public:
    void FinishLevel(Callback<> callback) override;
    /// Asks the routes into the meta game, while the level's points are not yet the player's.
    void Plan() override;

protected:
    /// What comes first; by default, the result screen.
    virtual void Begin() { ShowResult(); }
    void ShowResult();
    void OnScreenHided();
    void PlanRoutes();

    Callback<> onFinished;

private:
    void OpenResultScreen();
    static bool ShouldReturnToMenu();

    std::optional<LevelFinishRoutes::Decision> routes;
};

/// Adds nothing: the offers have been made. What an offer's close pays (what its result's video adds) is nothing that
/// the routes read, so they are asked as the result screen hides, as for any level.
class AfterProposalLevelFinisher : public SucceedLevelFinisher {
public:
    void Plan() override {}
};

}  // namespace Inkvale
