#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "targets/LevelTarget.h"
#include "targets/LevelTargetType.h"

namespace Inkvale {

class BossHealthBar;
class LevelTargetComponent;
class Renderer;
class SceneObject;
class SchedulerTask;
class SkeletonAnimation;
class SkeletonRagdoll2D;
class Transform;
struct StageLevelObjectData;

/// A figure that takes one hit for each stage of its level. A hit only raises `OnHitted`; its stage component decides
/// what follows.
class EnemyBossBase : public LevelTarget {
public:
    void Fields(FieldVisitor& visit) override;

    void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) override;
    void FinishGame() override;
    void StartStageChange(const StageLevelObjectData& data, int stage) override;
    void FinishStageChange(int stage) override;
    void ReturnToStage(const StageLevelObjectData& data, int stage) override;

    LevelTargetType Type() const override { return LevelTargetType::Boss; }
    bool AllowPerfects() const override { return true; }
    bool AllowVisualizeDamage() const override { return isDefeated; }
    Renderer* GetRenderer() const override { return currentRenderer; }
    SkeletonAnimation* GetSkeletonAnimation() const override { return skeletonAnimation; }
    SkeletonRagdoll2D* Ragdoll2D() const override { return ragdoll2D; }
    Vector3 CenterPosition() const override { return centerRoot->Position(); }

    void MarkHitted() override { InvokeHittedEvent(); }
    void MarkDefeated();
    /// Switches between the limbs and what is shown while the stage changes.
    void SetLimbsEnabled(bool isEnabled);
    void SetSlotsColor(Color color);

    /// It has arrived at its place in the stage.
    Event<> OnAppeared;

protected:
    virtual const std::string& SkinWithBoundingBoxesName() const = 0;
    virtual const std::vector<std::string>& AvailableSkins() const = 0;
    /// Runs when the props of the old stage start to fall, unless the stage change is over by then.
    virtual void OnStateChanged() {}

    /// The start of both bosses' lists.
    Components CreateCommonComponents(std::shared_ptr<LevelTargetComponent> damageHandler) const;
    /// Logs a skin that it does not have, and keeps the present one.
    void ApplySkin(int skinIndex);
    void CheckSkinIndex(int skinIndex) const;
    void PlaceAtStage();
    void SetupStageData();

    bool isDefeated = false;

private:
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<Renderer> currentRenderer;
    Ref<SkeletonRagdoll2D> ragdoll2D;
    Ref<BossHealthBar> healthBar;
    Ref<Transform> centerRoot;
    Ref<SceneObject> stageChangeRoot;
    Ref<SceneObject> limbsRoot;
    std::shared_ptr<SchedulerTask> stageChangeTask;
};

}  // namespace Inkvale
