#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/enums/ShooterColorType.h"
#include "engine/animation/Curve.h"
#include "engine/animation/tween/Tween.h"
#include "engine/base/Event.h"
#include "presentation/effects/players/IdleEffect.h"
#include "targets/boss/AttackedBossSerializableData.h"
#include "targets/boss/EnemyBossGeneric.h"
#include "targets/boss/rockets/RocketLaunchData.h"

namespace Inkvale {

class Collider2D;
class Transform;
struct LevelObjectData;
struct StageLevelObjectData;

/// The boss of the drawing mode. It flies from stage to stage, fires rockets at each shot, and can be hit only by the
/// colour that none of the stage's rockets has.
class EnemyBoss final : public EnemyBossGeneric<AttackedBossSerializableData> {
public:
    /// The launcher of one colour.
    struct ShotBoneInfo {
        void Fields(FieldVisitor& visit);

        std::string boneName;
        ShooterColorType colorType = ShooterColorType::None;
    };

    /// The damage that the hit of one stage leaves.
    struct HitFxInfo {
        void Fields(FieldVisitor& visit);

        Ref<Transform> parent;
        std::string fxKey;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckData(const LevelObjectData& data) const override;

    bool IsHardReturnToInitialState() const override { return false; }
    void StartStageChange(const StageLevelObjectData& data, int stage) override;
    void FinishGame() override;
    /// It explodes instead.
    void ApplyRagdoll() override {}

    ShooterColorType CurrentStageColorType() const { return currentStageColorType; }
    std::span<const RocketLaunchData::Data> CurrentRockets() const;

    Event<> OnStartLeave;
    /// With the seconds until it arrives.
    Event<float> OnStartCome;

private:
    bool ShouldResetComponentsOnReturn() const override { return false; }
    Components CreateComponents() override;
    const std::string& SkinWithBoundingBoxesName() const override;
    const std::vector<std::string>& AvailableSkins() const override;

    ShooterColorType FindFreeColor() const;
    Tween MoveAlong(const std::vector<Vector3>& path, float duration, float delay, const Curve& curve);
    void ComeFirst(const std::vector<Vector3>& path);
    void Leave(std::vector<Vector3> path, int nextStage);
    void Come(int stage);
    void Arrive();

    Ref<Collider2D> mainPhysicsCollider;
    std::vector<IdleEffect> idleEffects;
    std::vector<ShotBoneInfo> shotBonesInfo;
    std::vector<HitFxInfo> hitFxInfo;
    std::string destroyFxKey;
    Tween movement;
    ShooterColorType currentStageColorType = ShooterColorType::None;
};

}  // namespace Inkvale
