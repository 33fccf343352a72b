/*
 * Tests the held effect before each operation, since it reads as null once it has been returned
 * elsewhere.
 */
#include "presentation/effects/players/BaseIdleEffect.h"

#include "foundation/effects/EffectHandler.h"

namespace Inkvale {

void BaseIdleEffect::PauseEffect() {
    if (handler && !handler->IsPaused()) handler->Pause();
}

void BaseIdleEffect::SetAlpha(float alpha) {
    // Reads the colour back first, so only its alpha changes.
    if (handler) handler->SetColor(handler->GetColor().WithAlpha(alpha));
}

void BaseIdleEffect::UpdateSortingOrder(int order) {
    if (handler) handler->SetSortingOrder(order);
}

}  // namespace Inkvale
