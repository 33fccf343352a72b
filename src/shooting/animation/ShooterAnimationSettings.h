#pragma once

#include <string>
#include <vector>

#include "core/skins/WeaponAnimationType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SkeletonData;

/// The clips of the shooter's moods. A look-up logs a missing row and answers null or an empty name.
class ShooterAnimationSettings final : public Asset {
public:
    /// The clips that depend on the weapon in hand.
    struct AimingData {
        void Fields(FieldVisitor& visit);

        std::vector<WeaponAnimationType> aimingType;
        std::string hideWeaponAnimation;
        std::string tapReactionAnimation;
        std::string petTapReactionAnimation;
    };

    void Fields(FieldVisitor& visit) override;

    std::string RandomWinName() const;
    std::string RandomLoseName() const;
    std::string RandomDanceAnimation() const;
    std::string RandomFearAnimation() const;
    const AimingData* FindAimingData(WeaponAnimationType weaponAnimationType) const;
    std::string FindHideWeaponAnimation(WeaponAnimationType type) const;
    std::string FindTapReactionAnimation(WeaponAnimationType type) const;
    std::string FindPetTapReactionAnimation(WeaponAnimationType type) const;
    std::string GetForcemeterAnimation(int index) const;

    Ref<SkeletonData> dataAsset;
    std::vector<std::string> winNames;
    std::vector<std::string> loseNames;
    std::vector<std::string> danceAnimations;
    std::string forcemeterIdleName;
    std::vector<std::string> forcemeterNames;
    std::string hammerLightingEvent;
    std::string ragdollAnimationName;
    std::string reactionPetEnemyHit;
    std::vector<std::string> fearAnimations;
    std::vector<AimingData> aimingData;
    /// Seconds between dances in the menu.
    float emotionsAnimationsDelay = 0;
    float chaneForDanceAnimationOnTap = 0;
};

}  // namespace Inkvale
