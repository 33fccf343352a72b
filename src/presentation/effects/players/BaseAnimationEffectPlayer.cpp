/*
 * Listens to a skeleton's events and, on the named one, plays an effect under fxRoot and then
 * notifies the subclass. A looped effect is kept in the handler and replaced on each event. A
 * single one is left to EffectManager, so SetSortingOrders and Deinitialize do not reach it.
 */
#include "presentation/effects/players/BaseAnimationEffectPlayer.h"

#include "core/keys/EffectKeys.h"
#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/ISkeletonAnimation.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

void BaseAnimationEffectPlayer::Fields(FieldVisitor& visit) {
    visit("eventName", eventName);
    visit("fxRoot", fxRoot);
    visit("isLoop", isLoop);
    visit("fxKey", fxKey);
}

void BaseAnimationEffectPlayer::Initialize() {
    if (!Animation() || !Animation()->IsValid()) return LogCannotStart();
    Animation()->GetAnimationState()->OnEvent.AddOnce(this, &BaseAnimationEffectPlayer::AnimationState_Event);
}

void BaseAnimationEffectPlayer::Deinitialize() {
    // The skeleton may be gone by now, but the held effect is returned in either case.
    if (Animation() && Animation()->IsValid()) Animation()->GetAnimationState()->OnEvent.RemoveAll(this);
    handler.ReturnToPool();
}

void BaseAnimationEffectPlayer::SetSortingOrders(int order) {
    if (handler) handler->SetSortingOrder(order);
}

void BaseAnimationEffectPlayer::AnimationState_Event(TrackEntry* entry, const SkeletonEvent& event) {
    if (event.name != eventName) return;

    EffectManager& effects = *EffectManager::Instance();
    if (isLoop) {
        // Without this, each event would add another shine on top of the last.
        handler.ReturnToPool();
        handler = effects.CreateSystem(EffectKeys::FxGUIChestShineInside, false, {}, {}, fxRoot, TransformMode::Local);
        if (handler) handler->transform->SetLocalScale(1.0f);
    } else {
        // Nothing here holds this copy, so the level monitor takes it away if the level unloads
        // first.
        effects.PlaySystemOnce(fxKey, {}, {}, fxRoot, TransformMode::Local, MonitorEffectType::LevelUnload);
    }
    // Raised even when no effect could be created.
    RaiseEventHappend();
}

}  // namespace Inkvale
