#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/level/LevelState.h"
#include "core/skins/SkinSkeletonType.h"
#include "shooting/shooter/ShooterLookSide.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

class Camera;
class CollisionNotifier;
class CustomBoneFollower;
class IShotModule;
class IngameTouchMonitor;
class Pet;
class ShooterAimingAnimation;
class ShooterAimingDrawer;
class ShooterComponent;
class ShooterInput;
class ShooterSkinLink;
class ShooterTapZone;
class SkeletonRenderSeparator;
class Weapon;
enum class ShooterSkinType;

/// The player's figure. It joins its input to its drawer, its arm and its weapon: the finger's positions become a path,
/// and when a shot is ready the weapon fires along it. It is reset in place before each stroke, and keeps its path.
class Shooter final : public LevelTarget {
public:
    /// A stroke or an aim has started on some shooter.
    static inline Event<> OnStartAiming;

    void Fields(FieldVisitor& visit) override;

    void PreSetData() override;
    void SetData(const LevelObjectData& data) override;
    /// Before `Initialize`. A shooter without an input only stands there.
    void SetInputModule(std::shared_ptr<ShooterInput> value) { input = std::move(value); }
    /// Arms it, between `SetData` and `StartGame`.
    void Initialize(WeaponType type, int projectilesCount);
    void StartGame(GameMode mode, WeaponType type, Transform* levelTransform) override;
    void FinishGame() override;
    void FinishStageChange(int stage) override;
    bool IsHardReturnToInitialState() const override { return false; }

    LevelTargetType Type() const override { return LevelTargetType::Shooter; }
    bool AllowPerfects() const override { return true; }
    bool AllowVisualizeDamage() const override { return true; }
    Renderer* GetRenderer() const override;
    SkeletonAnimation* GetSkeletonAnimation() const override;
    SkeletonRagdoll2D* Ragdoll2D() const override;
    void ApplyRagdoll() override;

    /// It has no colour in the aiming modes.
    ShooterColorType ColorType() const override;
    bool ShouldLoadColorData() const override;
    /// Gives it the body that the outfit needs; None stands for the player's.
    void RefreshSkin(ShooterSkinType skinType);

    int ProjectilesCount() const;
    void SetWeaponProjectiles(int count);
    /// The handler may take the direction of the shot.
    void AddOnShootCallback(auto* owner, auto method) { WeaponOnShot().Add(owner, method); }
    void RemoveOnShootCallback(auto* owner, auto method) { WeaponOnShot().Remove(owner, method); }
    /// The ink that its path has used.
    float DrawingPathDistance() const;
    Vector2 CurrentDirection() const;
    ShooterLookSide LookingSide() const { return currentLookSide; }

    ShooterAimingAnimation* AimingAnimation() const;
    SkinSkeletonType GetSkinSkeletonType() const;
    SkeletonRenderSeparator* GetSkeletonRenderSeparator() const;
    Transform* ProjectileSpawnTransform() const;
    Transform* ProjectileEffectSpawnTransform() const;
    CustomBoneFollower* ProjectileEffectBoneFollower() const;
    Transform* ForcemeterFxRoot() const;
    Transform* ForcemeterHammerFxRoot() const;
    CollisionNotifier* ProjectileLeftCollisionNotifier() const { return projectileLeftCollisionNotifier; }
    IngameTouchMonitor* TouchMonitor() const { return touchMonitor; }

    /// The start and the direction of the aim, for every position of the finger.
    Event<Vector2, Vector2> OnAiming;
    Event<> OnLookSideChanged;

private:
    Components CreateComponents() override;
    void InitializeComponents() override;
    void EnableComponents() override;
    void DisableComponents() override;
    void FinishReturnToInitialState() override;
    void RefreshVisualColor() override;

    void RefreshSkinLink(ShooterSkinType skinType);
    void WearSkinLink(ShooterSkinLink* original);
    void AttachAimingAnimation();
    void DetachAimingAnimation();
    void SetLookingSide(ShooterLookSide side);
    void AllowShoot();
    void ForbidShoot();
    void Shot();
    void FadePath(float seconds);
    void AimAlong(Vector2 direction);
    Event<Vector2>& WeaponOnShot() const;
    Vector2 AimStart() const;
    Vector2 ToWorld(Vector2 screenPosition) const;

    void Input_OnStartDraw(Vector2 position);
    void Input_OnDraw(Vector2 position, bool hasLeftZone);
    void Input_OnDrawFinish(bool result, Vector2 position);
    void Input_OnResetDraw();
    void AimingAnimation_OnRootsChanged();
    void Level_OnLevelStateChanged(LevelState state);
    void WeaponReload_OnBegin();
    void WeaponReload_OnEnd();
    void Bonus_OnUnstopObjects();
    void Pets_OnInvokePetForLevel();
    void Pets_OnRecallPetForLevel();

    std::string greetingSound;
    float greetingSoundDelay = 0;
    Ref<ShooterTapZone> shooterTapZone;
    Ref<IngameTouchMonitor> touchMonitor;

    std::vector<std::shared_ptr<ShooterComponent>> shootersComponents;
    Ref<ShooterSkinLink> currentSkinLink;
    Ref<CollisionNotifier> projectileLeftCollisionNotifier;
    Ref<Camera> gameCamera;
    std::shared_ptr<ShooterAimingDrawer> aimingDrawer;
    std::shared_ptr<Weapon> weapon;
    std::shared_ptr<IShotModule> shotModule;
    std::shared_ptr<ShooterInput> input;
    std::shared_ptr<Pet> pet;
    Ref<Transform> aimStartTransform;
    ShooterLookSide currentLookSide = ShooterLookSide::None;
    /// It listens to its input and its shot module.
    bool allowShoot = false;
    bool isDisabledAiming = false;
    /// It is part of a backdrop, such as the menu's.
    bool isSceneMode = false;
};

}  // namespace Inkvale
