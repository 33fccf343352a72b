/*
 * Holds an achievement as open values beside a private state and type, which decide what the three
 * queries answer, and a reference to the platform that takes its reports.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "foundation/playgames/NativeAchievement.h"

namespace Inkvale {

class ISocialGpgs;

/// An achievement with its description and the player's progress in it.
class AchievementGpgs {
public:
    // Leaves the id empty and the progress at 0, so the caller must fill in both before
    // ReportProgress can unlock anything.
    explicit AchievementGpgs(ISocialGpgs* socialGpgs);
    AchievementGpgs(ISocialGpgs* socialGpgs, const NativeAchievement& native);

    bool Completed() const { return state == AchievementState::Unlocked; }
    bool Hidden() const { return state == AchievementState::Hidden; }
    bool IsIncremental() const { return type == AchievementType::Incremental; }

    /// Raises for an incremental one.
    void ReportProgress(Callback<bool> callback) const;

    std::string id;
    std::string title;
    std::string achievedDescription;
    // Both descriptions are filled from the same native text.
    std::string unachievedDescription;
    /// From 0 to 100.
    double percentCompleted = 0;
    DateTime lastReportedDate;
    int points = 0;
    int currentSteps = 0;
    int totalSteps = 0;

private:
    AchievementState state = AchievementState::Unlocked;
    AchievementType type = AchievementType::Standart;
    Ref<ISocialGpgs> socialGpgs;
};

}  // namespace Inkvale
