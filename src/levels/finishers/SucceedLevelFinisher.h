#pragma once

#include <optional>

#include "core/enums/MansionRoomObjectType.h"
#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// Shows the result screen, and after it the menu or the next level.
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
    /// An object of the mansion that the player can finish now.
    struct MansionReturn {
        int roomIndex = 0;
        MansionRoomObjectType objectType = MansionRoomObjectType::None;
    };

    void OpenResultScreen();
    static bool ShouldReturnToMenu();
    static bool ShouldReturnToSeasonEventScreen();
    static void OpenSeasonEventScreen(bool returnsToMap);
    static std::optional<MansionReturn> FindMansionReturn();
    static void OpenMansion(const MansionReturn& found);
};

/// These two add nothing: the offers have been made, or the mode has none.
using AfterProposalLevelFinisher = SucceedLevelFinisher;
using BoltreachCompleteLevelFinisher = SucceedLevelFinisher;

}  // namespace Inkvale
