/*
 * Converts the place of a touching limb into a tile number and puts a decal with animated alpha on
 * that tile. The map by tile keeps it to one decal each until Disable destroys them and stops
 * their animations. The source object has to be Spikes, as the cast is used unchecked.
 */
#include "objects/spikes/VisualDecalSpikesComponent.h"

#include <algorithm>

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "objects/spikes/CommonSpikesSettings.h"
#include "objects/spikes/Spikes.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {
namespace {

/// Spikes that a level did not place have the first picture.
int SpriteIndex(const Spikes& spikes) {
    const std::optional<PhysicalLevelObject::SerializableData>& data = spikes.LoadedData();
    return data ? data->spriteIndex : 0;
}

}  // namespace

void VisualDecalSpikesComponent::Disable() {
    for (const auto& [tile, decal] : createdSpriteRenderers) {
        if (decal) Destroy(decal->sceneObject);
    }
    createdSpriteRenderers.clear();
    Tweens::Kill(this);
    LevelTargetCollisionSpikesComponent::Disable();
}

void VisualDecalSpikesComponent::OnLevelLimbTargetCollision(LevelTarget* target, LevelTargetLimbPart* part) {
    const Rigidbody2D* body = FindLimbBody(target, part);
    // Nothing is recorded while blood is off, so a later touch can still stain the tile once it is
    // on.
    if (!body || !GameServices::Instance()->PlayerStatisticService()->PlayerData()->IsBloodEnabled()) return;

    const Spikes& spikes = *sourceLevelObject.As<Spikes>();
    // With a width of 40.2 and a limb at local x 5, along is (5 + 20.1) / 40.2, about 0.62; times
    // 3 tiles that is 1.87, so tile 1. At the right end along is 1, which would give tile 3, and
    // min brings it back to 2.
    const float along = InverseLerp(-spikes.Width() / 2, spikes.Width() / 2,
                                    spikes.transform->InverseTransformPoint(body->Position()).x);
    const int tile = std::min(static_cast<int>(along * static_cast<float>(spikes.TileCount())), spikes.TileCount() - 1);
    if (!createdSpriteRenderers.Find(tile)) CreateDecal(spikes, tile);
}

void VisualDecalSpikesComponent::CreateDecal(const Spikes& spikes, int tile) {
    const CommonSpikesSettings& settings = *IngameData::Settings().commonSpikesSettings;
    const Ref<SpriteRenderer> decal = Instantiate(settings.decalSpriteRenderer, spikes.transform);
    decal->transform->SetLocalPosition(Vector2(spikes.TileCenter(tile), 0));
    // Without a matching row this is null, yet the decal is still recorded, so the miss is logged
    // once for the tile and not at each touch.
    decal->sprite = settings.FindDecalSprite(spikes.PhysicalData(), SpriteIndex(spikes), tile, spikes.TileCount() - 1);

    createdSpriteRenderers[tile] = decal;
    settings.alphaDecalAnimation.Play({decal.Get(), [decal](float alpha) { decal->color.a = alpha; }}, this);
}

}  // namespace Inkvale
