#pragma once

#include "engine/base/OrderedMap.h"
#include "objects/spikes/LevelTargetCollisionSpikesComponent.h"

namespace Inkvale {

class LevelTarget;
class LevelTargetLimbPart;
class Spikes;
class SpriteRenderer;

/// Stains each tile of the spikes that a limb touches, while the player has blood switched on.
class VisualDecalSpikesComponent final : public LevelTargetCollisionSpikesComponent {
public:
    void Disable() override;

private:
    void OnLevelLimbTargetCollision(LevelTarget* target, LevelTargetLimbPart* part) override;
    void CreateDecal(const Spikes& spikes, int tile);

    /// By tile.
    OrderedMap<int, Ref<SpriteRenderer>> createdSpriteRenderers;
};

}  // namespace Inkvale
