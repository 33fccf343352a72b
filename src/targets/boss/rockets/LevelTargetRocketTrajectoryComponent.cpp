/*
 * Previews the current stage's rocket paths by giving each its own drawer and a tween sequence
 * that traces the line. The boss's appearance starts the drawing, while a stage change, the defeat
 * or disabling clears it. The methods share the drawer list and the tween id, through which
 * running previews can be stopped or have their speed changed.
 */
#include "targets/boss/rockets/LevelTargetRocketTrajectoryComponent.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/level/LevelContext.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "levels/Level.h"
#include "levels/controllers/LevelStageController.h"
#include "shooting/drawers/RocketLaunchDrawSettings.h"
#include "shooting/drawers/TrajectoryDrawer.h"
#include "targets/TargetUtility.h"
#include "targets/boss/BossLevelTargetSettings.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/boss/EnemyBossBase.h"
#include "targets/boss/stages/StageLevelTargetComponent.h"

namespace Inkvale {

void LevelTargetRocketTrajectoryComponent::EnableOnBoss() {
    StageLevelTargetComponent::OnShouldChangeStage.Add(this, &LevelTargetRocketTrajectoryComponent::ClearTrajectories);
    enemyBoss->OnAppeared.Add(this, &LevelTargetRocketTrajectoryComponent::DrawTrajectories);
    enemyBoss->OnDefeated.Add(this, &LevelTargetRocketTrajectoryComponent::ClearTrajectories);
    Level::OnLevelStateChanged.Add(this, &LevelTargetRocketTrajectoryComponent::Level_OnLevelStateChanged);
}

void LevelTargetRocketTrajectoryComponent::DisableOnBoss() {
    ClearTrajectories();
    StageLevelTargetComponent::OnShouldChangeStage.RemoveAll(this);
    enemyBoss->OnAppeared.RemoveAll(this);
    enemyBoss->OnDefeated.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
}

void LevelTargetRocketTrajectoryComponent::DrawTrajectories() {
    const BossLevelTargetSettings& settings = *IngameData::Settings().bossLevelTargetSettings;
    // The stage index alone picks the delay: index 0 takes the first one, any later index the
    // other.
    const float delay = LevelStageController::CurrentStageIndex() == 0 ? settings.drawTrajectoriesFirstDelay
                                                                       : settings.drawTrajectoriesDelay;
    for (const RocketLaunchData::Data& rocket : enemyBoss->CurrentRockets()) {
        // DrawTrajectory reads the front and back of the path, which an empty one does not have.
        if (!rocket.trajectory.empty()) DrawTrajectory(rocket, delay);
    }
}

void LevelTargetRocketTrajectoryComponent::DrawTrajectory(const RocketLaunchData::Data& rocket, float delay) {
    const std::vector<Vector3>& points = rocket.trajectory;
    const Vector2 first = points.front();
    const Vector2 last = points.back();

    TrajectoryDrawer* drawer =
        rocketDrawers.emplace_back(Content::Management()->CreateRocketLaunchAimDrawer(rocket.colorType)).get();
    drawer->Initialize(nullptr, TargetUtility::LoadedLevel().weaponType);
    drawer->ClearDraw(true);
    drawer->StartDrawing(first);

    const float speed = IngameData::Settings().rocketLaunchDrawSettings->fullTrajectoryDrawSpeed;
    // Each step passes the fixed start and the moving point. The drawer is the callback's owner,
    // so a step does not run once it is gone.
    const Callback<Vector3> drawTo{drawer, [drawer, first](Vector3 point) { drawer->DrawShotDirection(first, point); }};
    const Sequence preview = Tweens::NewSequence().SetId(this).SetDelay(delay);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Dividing length by speed keeps the pace even across legs: at speed 4, legs of 2 and 6
        // take 0.5 and 1.5. A path of one point adds no leg.
        preview.Append(
            Tweens::ToVector(points[i - 1], points[i], glm::distance(points[i - 1], points[i]) / speed, drawTo));
    }
    preview.OnComplete({drawer, [drawer, first, last] { drawer->EndDrawShotDirection(first, last); }});
}

void LevelTargetRocketTrajectoryComponent::ClearTrajectories() {
    // The tweens go first, so that none draws again into a drawer that has just been cleared.
    Tweens::Kill(this);
    // The member is emptied before the loop, and the drawers taken from it stay held until the
    // loop ends.
    for (const auto& drawer : std::exchange(rocketDrawers, {})) {
        drawer->ClearDraw(true);
        drawer->Deinitialize();
    }
}

void LevelTargetRocketTrajectoryComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::ReturnToInitial) return;
    Tweens::MultiplyTimeScale(this, IngameData::Settings().bossLevelTargetSettings->drawTrajectoriesTimescaleMultiply);
}

}  // namespace Inkvale
