/*
 * Creates, scales and plays one lasting effect under the root and keeps it in the base's handler.
 */
#include "presentation/effects/players/IdleEffect.h"

#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

void IdleEffect::Fields(FieldVisitor& visit) {
    visit("shouldShow", shouldShow);
    visit("idleEffectName", idleEffectName);
    visit("root", root);
    visit("shouldOverrideLoops", shouldOverrideLoops);
    visit("localScale", localScale);
}

Ref<EffectHandler> IdleEffect::CreateAndPlayEffect(int ordersToAdd) {
    // An effect that is still held is given back as it is, without adding the orders again. If
    // showing is off and nothing is held, the result is null.
    if (!shouldShow || handler) return handler.Get();

    // Looping is forced only with the override; the alive handler then leaves the effect alone,
    // and StopEffect has to return it.
    handler = EffectManager::Instance()->CreateSystem(idleEffectName, true, {}, {}, root, TransformMode::Local,
                                                      shouldOverrideLoops);
    if (handler) {
        handler->transform->SetLocalScale(localScale);
        handler->AddSortingOrder(ordersToAdd);
        handler->Play();
    }
    return handler.Get();
}

void IdleEffect::SetTransformRoot(Transform* value) {
    // Counts from the next creation; SetParent moves an effect that already exists.
    root = value;
}

void IdleEffect::SetParent(Transform* parent) {
    if (handler) handler->transform->SetParent(parent);
}

}  // namespace Inkvale
