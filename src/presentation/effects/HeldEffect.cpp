/*
 * Remembers an effect together with its push count, so a return by anybody shows as a changed
 * count, even after the copy has gone out again.
 */
#include "presentation/effects/HeldEffect.h"

#include "core/pool/PoolManager.h"
#include "foundation/effects/EffectHandler.h"

namespace Inkvale {

HeldEffect::HeldEffect(EffectHandler* effect) {
    // An effect that is already in its pool is held as null.
    if (effect == nullptr || effect->InPool()) return;
    handler = effect;
    pushCount = effect->PushCount();
}

EffectHandler* HeldEffect::Get() const {
    return handler && handler->PushCount() == pushCount ? handler.Get() : nullptr;
}

EffectHandler* HeldEffect::operator->() const {
    return Ref(Get()).operator->();
}

void HeldEffect::ReturnToPool() {
    EffectHandler* effect = Get();
    // Cleared before the push, so this holder already reads as null while the effect is being
    // returned.
    handler = nullptr;
    if (const Ref<PoolManager> pools = PoolManager::InstanceIfExist()) pools->Return(effect);
}

}  // namespace Inkvale
