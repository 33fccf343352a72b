/*
 * Plays a burst at a target's head and then flies a second effect along a path to the pet's place
 * on the screen. The constructor sets everything up, and two later calls end it. The end of the
 * path marks the move finished and raises the event, and a delayed Deinitialize returns the effect
 * and marks the trail done.
 */
#include "pets/announcers/SoulTrail.h"

#include "core/animation/PathAnimation.h"
#include "core/keys/EffectKeys.h"
#include "core/settings/IngameData.h"
#include "core/utils/TransformUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/scene/Transform.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/extensions/LevelTargetLimbsUtil.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/ui/IPetLevelScreen.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/screens/AnimatorScreen.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

SoulTrail::SoulTrail(AnimatorScreen* screen, LevelTarget* target) {
    Transform* head = target ? LevelTargetLimbsUtil::FindLimbTransform(target, headLimbName) : nullptr;
    if (!head) {
        CustomDebug::Log("No LevelTarget");
        // The event is raised from inside the constructor while isDone is still false, so a
        // listener sees a finished move on a trail that is not yet done.
        FinishMove();
        isDone = true;
        return;
    }

    EffectManager& effects = *EffectManager::Instance();
    effects.PlaySystemOnce(EffectKeys::FxGUIIngameEnemySoulAppear, head->Position(), {}, head, TransformMode::World,
                           MonitorEffectType::LevelUnload);

    // The flight runs in UI space. Both ends get a z of 0, so the effect stays in one plane.
    const Vector3 start(Vector2(TransformUtility::WorldToUiPosition(head->Position())), 0);
    handler = effects.CreateSystem(EffectKeys::FxGUIIngameEnemySoulFly, true, start, {}, screen->transform);
    handler->SetSortingOrder(screen->SortingOrder() + SortingOffset);
    handler->transform->SetLocalScale(1.0f);
    handler->Play();

    // This is a copy, because SetupPath gives it the points of this flight and the shared settings
    // must not change.
    PathAnimation flight = IngameData::Settings().pets.levelSettings->pathAnimation;
    const IPetLevelScreen* pets = IPetLevelScreen::Of(screen);
    // Without a pet screen the path ends at the origin.
    flight.SetupPath({start, Vector3(Vector2(pets ? pets->PetStartPosition() : Vector3(0)), 0)});
    flight.Play(handler->transform, this, Callback<>::Weak(this, &SoulTrail::FinishMove));
    // A flight of 1 second brings the effect back to its pool after 1.5 seconds.
    Scheduler::Instance()->CallMethodWithDelay(this, &SoulTrail::Deinitialize, flight.Time() + TailDuration);
}

void SoulTrail::Deinitialize() {
    // If the trail is ended early, the delayed call is still pending and has to go. The tween is
    // killed before the handler returns to the pool, so that it cannot move an effect that is no
    // longer held.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    Tweens::Kill(this);
    handler.ReturnToPool();
    isDone = true;
}

void SoulTrail::FinishMove() {
    isMoveFinished = true;
    OnMoveFinished.Raise(this);
}

}  // namespace Inkvale
