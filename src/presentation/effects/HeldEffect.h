#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

class EffectHandler;

/// Refers to an effect for as long as it is this holder's: it reads as null once anybody has returned the effect to its
/// pool, where a `Ref` would go on pointing at the next holder's.
class HeldEffect {
public:
    HeldEffect() = default;
    HeldEffect(std::nullptr_t) {}
    HeldEffect(EffectHandler* effect);
    HeldEffect(const Ref<EffectHandler>& effect) : HeldEffect(effect.Get()) {}

    EffectHandler* Get() const;
    operator EffectHandler*() const { return Get(); }
    /// Throws when it is null.
    EffectHandler* operator->() const;

    /// Gives it back, if it is still held.
    void ReturnToPool();

private:
    Ref<EffectHandler> handler;
    unsigned pushCount = 0;
};

}  // namespace Inkvale
