/*
 * Takes an effect from EffectManager and fits its particle systems to the length of a ray.
 * Initialize comes first; without an effect, playing, stopping and recalculating do nothing.
 * RecalculateDistance has to be called again whenever the ray's length changes.
 */
#include "presentation/lines/LineFx.h"

#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

void LineFx::Settings::Fields(FieldVisitor& visit) {
    visit("effectKey", effectKey);
    visit("fxScalePerUnit", fxScalePerUnit);
    visit("fxShapeScalePerUnit", fxShapeScalePerUnit);
    visit("effectIndexesToScale", effectIndexesToScale);
    visit("effectIndexesToScaleShape", effectIndexesToScaleShape);
}

void LineFx::Initialize(std::string_view effectKey, std::vector<int> effectIndexesToScale,
                        std::vector<int> effectIndexesToScaleShape, Transform* parent) {
    // The per-unit scales are carried over from the current settings, so a value given to
    // SetFxScalePerUnit survives this overload. The one that takes Settings replaces them.
    Initialize({std::string(effectKey), settings.fxScalePerUnit, settings.fxShapeScalePerUnit,
                std::move(effectIndexesToScale), std::move(effectIndexesToScaleShape)},
               parent);
}

void LineFx::Initialize(const Settings& value, Transform* parent) {
    // Gives back the effect of an earlier Initialize before its holder is filled again.
    Deinitialize();
    settings = value;
    effectHandler = EffectManager::Instance()->CreateSystem(settings.effectKey, true, {}, {}, parent);
}

void LineFx::Deinitialize() {
    effectHandler.ReturnToPool();
}

Transform* LineFx::EffectHandlerTransform() const {
    return effectHandler ? effectHandler->transform : nullptr;
}

void LineFx::Play() {
    if (effectHandler) effectHandler->Play();
}

void LineFx::StopDrawing() {
    if (!effectHandler) return;
    // The effect stays held, so Play can follow without another Initialize.
    effectHandler->Pause();
    effectHandler->Clear();
}

void LineFx::RecalculateDistance(float rayDistance) {
    if (!effectHandler) return;
    int index = 0;
    for (const Ref<ParticleSystem>& system : effectHandler->ParticleSystems()) {
        // At 0.02 per unit, a ray of 10 gives an x scale of 0.2. An index that is in both lists is
        // treated as one of this list.
        if (std::ranges::count(settings.effectIndexesToScale, index) > 0) {
            const Vector3 scale = system->transform->LocalScale();
            system->transform->SetLocalScale({settings.fxScalePerUnit * rayDistance, scale.y, scale.z});
        } else if (std::ranges::count(settings.effectIndexesToScaleShape, index) > 0) {
            system->SetShapeRadius(settings.fxShapeScalePerUnit * rayDistance);
            // The shape is centred halfway along the ray: at x = 5 for a ray of 10.
            system->SetShapePosition({rayDistance * 0.5f, system->ShapePosition().y});
        }
        // Unlisted systems are counted too, as the lists hold positions among all systems of the
        // effect.
        ++index;
    }
}

}  // namespace Inkvale
