#include "presentation/effects/EffectAliveHandler.h"

#include "foundation/effects/EffectHandler.h"

namespace Inkvale {

void EffectAliveHandler::CustomUpdate(float deltaTime) {
    if (checkTime < checkDelay) {
        checkTime += deltaTime;
        return;
    }
    checkTime = 0.0f;

    // By index and by copy, since a listener of the push may bind new effects.
    for (std::size_t i = systems.size(); i-- > 0;) {
        HeldEffect effect = systems[i];
        if (effect && !effect->IsAlive()) effect.ReturnToPool();
    }
    std::erase_if(systems, [](const HeldEffect& effect) { return !effect; });
}

}  // namespace Inkvale
