/*
 * Answers the figure's hit event by turning it into a ragdoll and, unless it is a boss, by
 * scheduling its cry. A count shared by the whole class tells how many deaths are still recent,
 * and the cry is put off in proportion to it. A figure leaves the count when its time runs out or
 * on Disable.
 */
#include "targets/components/HittedLevelTargetComponent.h"

#include "core/keys/SoundGroupKeys.h"
#include "core/settings/IngameData.h"
#include "engine/base/ClassWide.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "presentation/sound/SoundManager.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

namespace {

struct RecentDeaths {
    int simultaneousDeathCount = 0;
};

}  // namespace

void HittedLevelTargetComponent::Enable() {
    levelTarget->OnHitted.Add(this, &HittedLevelTargetComponent::LevelTarget_OnHitted);
}

void HittedLevelTargetComponent::Disable() {
    levelTarget->OnHitted.RemoveAll(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    MarkNotSimultaneousDeaths();
}

void HittedLevelTargetComponent::LevelTarget_OnHitted(LevelTarget* target) {
    if (target != levelTarget) {
        CustomDebug::Log("Link are not eqauls to subscriber in HittedLevelTargetComponent Something went wrong.");
        return;
    }

    if (!levelTarget->IsBoss()) {
        const CommonLevelTargetSettings& settings = *IngameData::Settings().levelTarget;
        // The postfix increment gives the count before this death: with a delay of 0.2 seconds the
        // first figure cries at once, the second after 0.2 and the third after 0.4.
        const int earlierDeaths = ClassWide<RecentDeaths>().simultaneousDeathCount++;
        isDeathCounted = true;
        Scheduler::Instance()->CallMethodWithDelay(
            this, [] { SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomCharacterEmotionKey()); },
            settings.SimultaneousDeathSoundDelay * static_cast<float>(earlierDeaths));
        Scheduler::Instance()->CallMethodWithDelay(this, &HittedLevelTargetComponent::MarkNotSimultaneousDeaths,
                                                   settings.SimultaneousDeathDuration);
    }
    levelTarget->ApplyRagdoll();
}

void HittedLevelTargetComponent::MarkNotSimultaneousDeaths() {
    // The flag keeps Disable from lowering the count again after the timer has done so.
    if (std::exchange(isDeathCounted, false)) --ClassWide<RecentDeaths>().simultaneousDeathCount;
}

}  // namespace Inkvale
