/*
 * Stretches a pooled effect to the length of a beam. Initialize hangs it under this object's
 * transform, so whoever moves and turns the object aims the beam, and RecalculateDistance alone
 * sets its length. When no effect could be created, the other methods do nothing.
 */
#include "shooting/drawers/GravitygunAimVfx.h"

#include <array>

#include "core/keys/EffectKeys.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

namespace {

/// The effect's systems that are stretched, and those that emit along the beam.
constexpr std::array effectIndexesToScale{1, 3, 5};
// Zero-based places in the order of ParticleSystems(), so adding or moving a system within the
// effect calls for new numbers here.
constexpr std::array effectIndexesToScaleShape{4};
constexpr float fxScalePerUnit = 0.02f;
constexpr float fxShapeScalePerUnit = 0.0002458987873978913f;

}  // namespace

void GravitygunAimVfx::Initialize() {
    effectHandler = EffectManager::Instance()->CreateSystem(EffectKeys::FxWeaponGraviGunAiming, true, {}, {}, transform,
                                                            TransformMode::Local);
    // It starts at the shoulder, and would hide the figure and the gun.
    if (effectHandler) effectHandler->ChangeSortingLayer("LevelObject");
}

void GravitygunAimVfx::Deinitialize() {
    effectHandler.ReturnToPool();
}

void GravitygunAimVfx::Play() {
    if (effectHandler) effectHandler->Play();
}

void GravitygunAimVfx::StopDrawing() {
    if (!effectHandler) return;
    effectHandler->Pause();
    // A pause alone would leave the particles already emitted frozen in view.
    effectHandler->Clear();
}

void GravitygunAimVfx::RecalculateDistance(float rayDistance) {
    if (!effectHandler) return;
    int index = 0;
    for (ParticleSystem* system : effectHandler->ParticleSystems()) {
        if (ArrayExtension::Contains(effectIndexesToScale, index)) {
            const Vector3 scale = system->transform->LocalScale();
            // Set from the distance and not multiplied into the old scale, so repeated calls do
            // not add up. A ray of 50 units gives an x scale of 1; y and z keep the beam's
            // thickness.
            system->transform->SetLocalScale({rayDistance * fxScalePerUnit, scale.y, scale.z});
        } else if (ArrayExtension::Contains(effectIndexesToScaleShape, index)) {
            system->SetShapeRadius(rayDistance * fxShapeScalePerUnit);
            // The shape is centred on the beam: for a ray of 10 units its x is 5.
            system->SetShapePosition({rayDistance / 2, system->ShapePosition().y});
        }
        ++index;
    }
}

}  // namespace Inkvale
