#pragma once

#include <string>
#include <vector>

#include "core/skins/ShooterAimingType.h"
#include "core/skins/WeaponAnimationType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SkeletonData;

/// The clips and the muzzle bone for each way of holding a weapon. A look-up logs a missing row and answers null or an
/// empty name.
class ShooterAimingSettings final : public Asset {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        ShooterAimingType aimingType = ShooterAimingType::None;
        std::string projectileSpawnBone;
    };

    struct AnimationData {
        void Fields(FieldVisitor& visit);

        WeaponAnimationType weaponAimingType = WeaponAnimationType::None;
        /// Sweeps the aim from straight up to straight down.
        std::string aimAnimation;
        std::string shotAnimation;
        std::string idleAnimation;
        std::vector<std::string> greetingAnimations;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    const Data* FindData(ShooterAimingType type) const;
    const AnimationData* FindAnimationData(WeaponAnimationType type) const;
    std::string GetAimAnimation(WeaponAnimationType type) const;
    std::string GetShotAnimation(WeaponAnimationType type) const;
    std::string GetIdleAnimation(WeaponAnimationType type) const;
    std::string GetProjectileSpawnBone(ShooterAimingType type) const;
    const std::string& GetAnimationWithoutWeapon() const { return animationWithoutWeapon; }
    /// Logs nothing.
    std::string GetRandomGreetingAnimation(WeaponAnimationType type) const;

    /// The event of a greeting at which the weapon comes out.
    std::string attachmentsEnableEvent;

private:
    Ref<SkeletonData> asset;
    std::vector<Data> data;
    std::vector<AnimationData> animationData;
    std::string animationWithoutWeapon;
};

}  // namespace Inkvale
