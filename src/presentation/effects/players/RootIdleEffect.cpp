#include "presentation/effects/players/RootIdleEffect.h"

#include "engine/scene/Transform.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

Ref<EffectHandler> RootIdleEffect::CreateAndPlayEffect() {
    if (handler) return handler.Get();

    // An effect that ended by itself leaves its root behind.
    StopEffect();
    fxRoot = GetFxRoot();
    handler =
        EffectManager::Instance()->CreateSystem(idleEffectName, true, Vector3(1.0f), {}, fxRoot, TransformMode::Local);
    if (handler) handler->Play();
    return handler.Get();
}

}  // namespace Inkvale
