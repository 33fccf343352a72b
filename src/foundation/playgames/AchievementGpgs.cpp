/*
 * Turns a native achievement into the game's form and passes its progress on to the social
 * platform it was made with.
 */
#include "foundation/playgames/AchievementGpgs.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/diagnostics/NotImplementedException.h"
#include "foundation/playgames/ISocialGpgs.h"

namespace Inkvale {

AchievementGpgs::AchievementGpgs(ISocialGpgs* socialGpgs) : socialGpgs(socialGpgs) {}

AchievementGpgs::AchievementGpgs(ISocialGpgs* socialGpgs, const NativeAchievement& native)
    : id(native.id),
      title(native.name),
      achievedDescription(native.description),
      unachievedDescription(native.description),
      lastReportedDate(native.LastReportedDate()),
      points(static_cast<int>(native.xpValue)),
      currentSteps(native.currentSteps),
      totalSteps(native.totalSteps),
      state(native.state),
      type(native.type),
      socialGpgs(socialGpgs) {
    if (IsIncremental()) {
        // The double factor keeps the fraction: 3 of 8 steps gives 37.5, where whole-number
        // division would give 37. A total below 1 gives 0 rather than a division by zero.
        percentCompleted = totalSteps < 1 ? 0 : 100.0 * currentSteps / totalSteps;
    } else {
        percentCompleted = Completed() ? 100 : 0;
    }
}

void AchievementGpgs::ReportProgress(Callback<bool> callback) const {
    // Raised before the platform is looked at, so the callback hears nothing in this case.
    if (IsIncremental()) throw NotImplementedException();
    if (socialGpgs) return socialGpgs->ReportProgress(id, percentCompleted, std::move(callback));
    CustomDebug::LogError("Can't report progress for achievement!");
    callback(false);
}

}  // namespace Inkvale
