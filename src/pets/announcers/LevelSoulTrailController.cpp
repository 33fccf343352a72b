/*
 * Launches a SoulTrail for a killed enemy and reports arrivals through its two events. soulTrails
 * keeps the trails alive: kills add to it, the update drops those that are done, and hiding the
 * in-level screen or deinitialising empties it.
 */
#include "pets/announcers/LevelSoulTrailController.h"

#include <algorithm>
#include <utility>

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Ref.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/environment/LevelProgressObserver.h"
#include "pets/announcers/SoulTrail.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"
#include "pets/ui/IPetLevelScreen.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/screens/UiScreenManager.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void LevelSoulTrailController::Initialize() {
    AnimatorScreen::OnScreenHide.Add(this, &LevelSoulTrailController::Screen_OnScreenHide);
    LevelProgressObserver::OnKillEnemy.Add(this, &LevelSoulTrailController::AddSoulTrail);
    BehaviourLifecycle::OnUpdate.AddOnce(this, &LevelSoulTrailController::BehaviourLifecycle_OnUpdate);
    SoulTrail::OnMoveFinished.Add(this, &LevelSoulTrailController::Trail_OnMoveFinished);
}

void LevelSoulTrailController::Deinitialize() {
    AnimatorScreen::OnScreenHide.RemoveAll(this);
    LevelProgressObserver::OnKillEnemy.RemoveAll(this);
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    SoulTrail::OnMoveFinished.RemoveAll(this);
    // The handlers are gone by now, so an arrival caused by ending a trail is not reported.
    for (const auto& trail : std::exchange(soulTrails, {})) trail->Deinitialize();
}

void LevelSoulTrailController::AddSoulTrail(LevelTarget* levelTarget) {
    const Ref<AnimatorScreen> screen = IPetLevelScreen::FindLoaded();
    if (!screen) return CustomDebug::Log("No IngameScreen for a soul trail to fly to");

    const IPetLevelScreen& pets = *IPetLevelScreen::Of(screen.Get());
    // A kill gets a trail only if the pet can be called, its charging is active and the mode is
    // not Boltreach; otherwise it passes without a trail or a log entry.
    if (pets.IsCallPetButtonAvailable() && GameServices::Instance()->PetsService()->ChargeController()->IsActive() &&
        !GameModeExtension::IsBoltreachLiveOps(GameServices::Instance()->LevelEnvironment()->Context()->mode))
        soulTrails.push_back(Make<SoulTrail>(screen.Get(), levelTarget));
}

void LevelSoulTrailController::BehaviourLifecycle_OnUpdate() {
    // Being done is a separate state from having finished the move, so a trail that has arrived
    // may stay in the list for a while.
    std::erase_if(soulTrails, [](const auto& trail) { return trail->IsDone(); });
}

void LevelSoulTrailController::Trail_OnMoveFinished() {
    OnTrailMoveFinish.Raise();
    // The event does not say which trail arrived, so the whole list is asked. The arriving trail
    // must already count as finished. Of three trails, the first two arrivals raise only
    // OnTrailMoveFinish and the third raises both events; an empty list also counts as all
    // finished.
    if (std::ranges::all_of(soulTrails, &SoulTrail::IsMoveFinished)) OnAllTrailsMoveFinish.Raise();
}

void LevelSoulTrailController::Screen_OnScreenHide(ScreenType type) {
    // Other screens may hide during play without touching the trails.
    if (type != ScreenType::Ingame) return;
    // Each trail's own timer still returns its effect.
    for (const auto& trail : std::exchange(soulTrails, {})) Tweens::Kill(trail.get());
}

}  // namespace Inkvale
