#pragma once

#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// Shows the result screen, and after it the screen of the first route into the meta game that is due, the menu or
/// the next level.
class SucceedLevelFinisher : public ILevelFinisher {
public:
    void FinishLevel(Callback<> callback) override;

protected:
    /// What comes first; by default, the result screen.
    virtual void Begin() { ShowResult(); }
    void ShowResult();
    void OnScreenHided();

    Callback<> onFinished;

private:
    void OpenResultScreen();
    static bool ShouldReturnToMenu();
};

/// Adds nothing: the offers have been made.
using AfterProposalLevelFinisher = SucceedLevelFinisher;

}  // namespace Inkvale
