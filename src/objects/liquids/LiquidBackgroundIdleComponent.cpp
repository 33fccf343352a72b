/*
 * Colours the pool's outline from its kind's settings and keeps two particle effects on it. Enable
 * loads the settings through the base class, paints the shape and then creates the effects, fitted
 * to the pool's size; Disable gives both back.
 */
#include "objects/liquids/LiquidBackgroundIdleComponent.h"

#include <string_view>

#include "core/keys/EffectKeys.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/shapes/SpriteShapeRenderer.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "objects/liquids/LiquidSettings.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

namespace {

/// `fit` shapes each emitter before anything is emitted.
HeldEffect PlayFitted(std::string_view key, Transform* pool, Vector3 offset, auto fit) {
    const Ref<EffectHandler> effect =
        EffectManager::Instance()->CreateSystem(key, true, pool->Position() + offset, pool->Rotation(), pool);
    if (!effect) return nullptr;

    effect->VisitAllParticleSystems([&fit](ParticleSystem* system) { fit(system->settings); });
    effect->Play();
    return effect;
}

}  // namespace

void LiquidBackgroundIdleComponent::Enable() {
    LiquidGraphicVisualComponent::Enable();
    // A kind without a look keeps the shape's own colours but still gets its bubbles and smoke.
    if (visualSettings) {
        SpriteShapeRenderer& shape = *liquid->OutlineShapeRenderer();
        shape.fillColor = visualSettings->textureColor;
        shape.edgeColor = visualSettings->textureColor.WithAlpha(1);
    }

    const Vector2 size = liquid->LoadedData().size;
    // The division makes up for the emitter's scale: a pool 100 wide with an emitter scale of 2
    // gets a box 50 wide.
    backgroundEffectHandler = PlayFitted(EffectKeys::FxAcidIdleBubble, liquid->transform, Vector3(),
                                         [size](ParticleSettings& emitter) { emitter.box = size / emitter.scale; });
    // The pool's origin is its centre, so half the height lifts the smoke to the surface. A width
    // of 100 at scale 2 gives a radius of 25.
    backgroundSmokeEffectHandler =
        PlayFitted(EffectKeys::FxAcidIdleSmoke, liquid->transform, Vector3(0, size.y / 2, 0),
                   [size](ParticleSettings& emitter) { emitter.radius = size.x / 2 / emitter.scale; });
}

void LiquidBackgroundIdleComponent::Disable() {
    backgroundEffectHandler.ReturnToPool();
    backgroundSmokeEffectHandler.ReturnToPool();
}

}  // namespace Inkvale
