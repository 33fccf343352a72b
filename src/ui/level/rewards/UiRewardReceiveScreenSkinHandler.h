#pragma once

#include <vector>

#include "core/rewards/RewardType.h"
#include "core/skins/PetSkinType.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class FieldVisitor;
class Image;
class RewardData;
class SceneObject;
class SkeletonGraphic;

/// Shows one skin in the reward popup: an outfit dancing, a weapon's picture, or a pet.
class UiRewardReceiveScreenSkinHandler {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SkeletonGraphic> shooterSkinAnimation;
        std::vector<Ref<SceneObject>> shooterRewardRoots;
        std::vector<Ref<SceneObject>> weaponRewardRoots;
        Ref<Image> weaponSkinIcon;
        Ref<SkeletonGraphic> petSkinAnimation;
        std::vector<Ref<SceneObject>> petRewardRoots;
    };

    /// Starts with everything hidden.
    explicit UiRewardReceiveScreenSkinHandler(Data handlerData);

    void SetupReward(const RewardData& reward) const;

private:
    /// For a weapon that has only its small picture.
    static constexpr float ScaleWeaponIconRoot = 3.0f;

    void ShowOnly(RewardType type) const;
    void ShowShooter(ShooterSkinType skin) const;
    void ShowWeapon(WeaponSkinType skin) const;
    void ShowPet(PetSkinType skin) const;

    Data data;
};

}  // namespace Inkvale
