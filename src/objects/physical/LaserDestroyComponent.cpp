/*
 * Turns a laser hit into a timed burn: the sprite is tinted and then hidden, effects play on the
 * prop, and a delayed call destroys it. Two events lead to StartDestroy, one raised by the prop
 * itself and one static event that names its target. The prop's OnPreDestroy then triggers the
 * closing effects, and Disable drops whatever is still running. The tween and the delayed call
 * both carry this component as their key, which is how Disable finds them.
 */
#include "objects/physical/LaserDestroyComponent.h"

#include <utility>

#include "core/keys/AudioKeys.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Color.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/lasers/LaserSettings.h"
#include "objects/ObjectEffects.h"
#include "objects/physical/CommonPhysicalObjectsSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/spikes/ConnectedObjectComponent.h"
#include "objects/spikes/Spikes.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void LaserDestroyComponent::Enable() {
    sourceLevelObject->OnShouldStartLaserDestroy.Add(this, &LaserDestroyComponent::StartDestroy);
    ConnectedObjectComponent::OnShouldLaserDestroy.Add(
        this, &LaserDestroyComponent::ConnectedObjectComponent_OnShouldCorrose);

    const Spikes* spikes = sourceLevelObject.As<Spikes>();
    SpriteRenderer& renderer = *sourceLevelObject->GetSpriteRenderer();
    // An earlier burn leaves the renderer tinted and switched off, so it is restored here for a
    // reused prop: spikes get their own colour if they have one, and other props get white.
    renderer.color = spikes ? spikes->GetColor().value_or(Color::White()) : Color::White();
    renderer.SetEnabled(true);
    wasDestroyStarted = false;
}

void LaserDestroyComponent::Disable() {
    sourceLevelObject->OnShouldStartLaserDestroy.RemoveAll(this);
    sourceLevelObject->OnPreDestroy.RemoveAll(this);
    ConnectedObjectComponent::OnShouldLaserDestroy.RemoveAll(this);

    // The list is emptied before the effects go back, so a second Disable cannot return the same
    // effect twice.
    for (HeldEffect& effect : std::exchange(destroyEffects, {})) effect.ReturnToPool();
    // Left running, the tween would go on tinting the sprite and then hide it, and the delayed
    // call would still destroy the prop, even if it had been reused by then.
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void LaserDestroyComponent::StartDestroy() {
    if (std::exchange(wasDestroyStarted, true)) return;

    const PhysicalLevelObjectData& kind = sourceLevelObject->PhysicalData();
    const CommonPhysicalObjectsSettings& props = *IngameData::Settings().physicalObject;
    const LaserSettings& laser = *IngameData::Settings().laserSettings;
    // With a volume of 4 and a multiplier of 0.5 the burn lasts 2; a visual factor of 0.75 then
    // hides the sprite at 1.5, before the prop itself goes.
    const float duration = props.CalculateVolume(kind) * props.FindLaserCorrosiveMultiplier(kind);

    const Ref<SpriteRenderer> renderer = sourceLevelObject->GetSpriteRenderer();
    Tweens::Tint(renderer, laser.laserHittedEndColor, duration * props.laserFactorToDisableObjectVisual)
        .SetId(this)
        .OnComplete([renderer] { renderer->SetEnabled(false); });
    // Subscribed only once a burn has begun, so a prop destroyed in another way shows no burn
    // ending. If something else destroys it in the middle of a burn, the ending still plays.
    sourceLevelObject->OnPreDestroy.Add(this, &LaserDestroyComponent::Source_OnPreDestroy);
    PlayDissolveEffects(laser.GetDestroyEffect(kind));

    OnShouldSetLaserSoundEnabled.Raise(true);
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { sourceLevelObject->DestroyObject(); }, duration);
    OnStartDestroy.Raise(sourceLevelObject);
}

void LaserDestroyComponent::PlayDissolveEffects(const std::string& effectKey) {
    if (Spikes* spikes = sourceLevelObject.As<Spikes>()) {
        destroyEffects = spikes->PlayFx(effectKey);
    } else {
        destroyEffects = {ObjectEffects::PlayOn(effectKey, sourceLevelObject->transform)};
    }
}

void LaserDestroyComponent::Source_OnPreDestroy() {
    const std::string effectKey =
        IngameData::Settings().laserSettings->GetDestroyEndEffect(sourceLevelObject->PhysicalData());
    const Transform* transform = sourceLevelObject->transform;

    if (const Spikes* spikes = sourceLevelObject.As<Spikes>()) {
        const Transform* strip = spikes->GetSpriteRenderer()->transform;
        // Spikes get one closing effect per tile. Tile centres lie along the strip's local x axis,
        // so they are converted through the sprite's transform rather than the prop's.
        for (int tile = 0; tile < spikes->TileCount(); ++tile) {
            ObjectEffects::PlayOnce(effectKey, strip->TransformPoint(Vector3(spikes->TileCenter(tile), 0, 0)),
                                    transform->Rotation());
        }
    } else {
        ObjectEffects::PlayOnceAt(effectKey, transform);
        SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::ACIDCUBESPHEREDESTRUCT);
    }
    // Pairs with the true raised in StartDestroy.
    OnShouldSetLaserSoundEnabled.Raise(false);
    sourceLevelObject->OnPreDestroy.RemoveAll(this);
}

// The event is static and reaches the component of each enabled prop, so all but the named one
// must ignore it.
void LaserDestroyComponent::ConnectedObjectComponent_OnShouldCorrose(PhysicalLevelObject* object) {
    if (object == sourceLevelObject) StartDestroy();
}

}  // namespace Inkvale
