/*
 * Draws one straight stretch of a ray as a line effect with sparks at its far end. Show sets both
 * up, Place moves them whenever the ray changes, and Hide gives them back.
 */
#include "levels/lasers/LaserBeam.h"

#include "core/keys/EffectKeys.h"
#include "core/settings/IngameData.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/lasers/LaserSettings.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

Ref<EffectHandler> LaserBeam::CreateSparks(Transform* parent) {
    return EffectManager::Instance()->CreateSystem(EffectKeys::FxObjectLaserWallCollision, true, {}, {}, parent);
}

void LaserBeam::Show(Transform* parent) {
    // Drops what an earlier Show still holds, so a repeated Show starts from nothing.
    Hide();
    lineFx.Initialize(IngameData::Settings().laserSettings->rayLineFxSettings, parent);
    endEffect = CreateSparks(parent);
}

void LaserBeam::Hide() {
    endEffect.ReturnToPool();
    lineFx.Deinitialize();
}

void LaserBeam::Place(Vector3 origin, Vector2 direction, float distance) {
    if (Transform* line = lineFx.EffectHandlerTransform()) {
        line->SetPosition(origin);
        line->SetRotation(RotationAboutZ(Heading(direction)));
    }
    lineFx.RecalculateDistance(distance);
    // With a distance of 5 and an offset of 0.2, the line is given 5 and the sparks land 5.2 from
    // the origin.
    const float sparksDistance = distance + IngameData::Settings().laserSettings->collisionFxOffset;
    if (endEffect) endEffect->transform->SetPosition(origin + Vector3(Normalized(direction) * sparksDistance, 0));
}

}  // namespace Inkvale
