#pragma once

#include "objects/spikes/LevelTargetCollisionSpikesComponent.h"

namespace Inkvale {

class CollisionNotifier;
class LevelStageController;
class LevelTarget;
class PhysicalLevelObject;
class Rigidbody2D;

/// Kills a figure that touches the spikes; a boss is safe while the stage changes. List it before the components that
/// need the ragdoll.
class DamageSpikesComponent final : public LevelTargetCollisionSpikesComponent {
public:
    void Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody, PhysicalLevelObject* sourceObject) override;
    void Disable() override;

private:
    void OnLevelTargetCollision(LevelTarget* target) override;
    void PlayBlood(const LevelTarget& target) const;
    void Stage_OnStartChangeStage() { isLevelStageChanging = true; }
    void Stage_OnFinishChangeStage() { isLevelStageChanging = false; }

    Ref<LevelStageController> stageController;
    bool isLevelStageChanging = false;
};

}  // namespace Inkvale
