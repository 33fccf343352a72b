#pragma once

#include <string>
#include <vector>

#include "core/settings/SettingsAssetData.h"
#include "core/settings/SkinsColorsData.h"
#include "core/skins/PetSkinType.h"

namespace Inkvale {

class Sprite;

struct PetWeaponSkinData : SettingsAssetBaseData<PetSkinType> {
    struct ProjectileColorsData : BaseColorsData {
        void Fields(FieldVisitor& visit);

        Ref<Sprite> projectileSprite;
    };

    void Fields(FieldVisitor& visit);
    /// Logs a colour without an entry, and gives null.
    Ref<Sprite> FindProjectileSprite(ShooterColorType colorType) const;
    std::string FindColorSkin(ShooterColorType colorType) const {
        return SkinsColorsData::FindSkinName(skinsData, colorType);
    }

    /// The trail of the pet itself.
    std::string trailName;
    std::string projectileTrailName;
    std::string petAttackFxKey;
    std::string projectileDestroyFxKey;
    std::vector<SkinsColorsData> skinsData;
    std::vector<ProjectileColorsData> projectilesData;
    std::string petInvokeFxKey;
};

/// The effects of each pet's attack, and the look of its projectile. A pet without a row gives empty keys and null.
class PetWeaponSkinSettings final : public SettingsAssetData<PetWeaponSkinData, PetSkinType> {
public:
    using Data = PetWeaponSkinData;

    std::string FindPetAttackFxKey(PetSkinType skinType) const;
    std::string FindPetInvokeFxKey(PetSkinType skinType) const;
    std::string FindPetTrailFxsKey(PetSkinType skinType) const;
    std::string FindProjectileTrailFxsKey(PetSkinType skinType) const;
    std::string FindProjectileDestroyFxKey(PetSkinType skinType) const;
    Ref<Sprite> FindProjectileSprite(PetSkinType skinType, ShooterColorType colorType) const;
};

}  // namespace Inkvale
