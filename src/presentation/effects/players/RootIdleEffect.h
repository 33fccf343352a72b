#pragma once

#include "presentation/effects/players/BaseIdleEffect.h"

namespace Inkvale {

class Transform;

/// One looping effect under a root that the helper makes itself.
class RootIdleEffect : public BaseIdleEffect {
public:
    explicit RootIdleEffect(std::string_view effectName) { SetupFxKey(effectName); }

    /// While the effect lasts, further calls only give it again.
    virtual Ref<EffectHandler> CreateAndPlayEffect();
    void SetupFxKey(std::string_view key) { idleEffectName = key; }

protected:
    virtual Transform* GetFxRoot() = 0;

    Ref<Transform> fxRoot;
};

}  // namespace Inkvale
