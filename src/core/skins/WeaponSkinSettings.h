#pragma once

#include "core/enums/WeaponType.h"
#include "core/skins/ShooterAimingType.h"
#include "core/skins/WeaponAnimationType.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SkeletonData;
class Sprite;

/// Describes the weapon skins. A look-up takes the first matching row, and answers null, 0 or None without one.
class WeaponSkinSettings final : public Asset {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        WeaponSkinType skinType = WeaponSkinType::None;
        WeaponType weaponType = WeaponType::None;
        ShooterAimingType aimingType = ShooterAimingType::None;
        WeaponAnimationType weaponAnimationType = WeaponAnimationType::None;
    };

    struct PriceInfo {
        void Fields(FieldVisitor& visit);

        WeaponSkinType type = WeaponSkinType::None;
        float price = 0.0f;
    };

    struct VisualInfo {
        void Fields(FieldVisitor& visit);

        WeaponSkinType type = WeaponSkinType::None;
        Ref<Sprite> uiSprite;
        Ref<Sprite> uiOutlineSprite;
        Ref<Sprite> uiOutlineDisabledSprite;
        Ref<Sprite> uiResultSprite;
    };

    void Fields(FieldVisitor& visit) override;

    const Data* FindData(WeaponSkinType skinType) const;
    WeaponType GetWeaponType(WeaponSkinType type) const;
    ShooterAimingType GetAimingType(WeaponSkinType type) const;
    WeaponAnimationType GetAnimationType(WeaponSkinType type) const;
    float FindPrice(WeaponSkinType type) const;
    Ref<Sprite> GetSkinUiSprite(WeaponSkinType type) const;
    /// Both fall back to the plain icon.
    Ref<Sprite> GetUiOutlineSprite(WeaponSkinType type) const;
    Ref<Sprite> GetUiOutlineDisabledSprite(WeaponSkinType type) const;
    /// Null when the skin has no large icon of its own.
    Ref<Sprite> TryGetSkinUiResultSprite(WeaponSkinType type) const;

    Ref<SkeletonData> asset;
    std::vector<Data> data;
    std::vector<PriceInfo> priceInfo;
    std::vector<VisualInfo> visualInfo;
};

}  // namespace Inkvale
