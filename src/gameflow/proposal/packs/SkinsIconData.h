#pragma once

#include "core/enums/CurrencyType.h"
#include "core/skins/PetSkinType.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

/// A settings row with the icon of one reward.
template <class Type>
struct IconDataBase {
    void Fields(FieldVisitor& visit) {
        visit("type", type);
        visit("activeIcon", activeIcon);
    }

    Type type = Type::None;
    Ref<Sprite> activeIcon;
};

/// The same with a second icon, for when the reward has been claimed.
template <class Type>
struct IconData : IconDataBase<Type> {
    void Fields(FieldVisitor& visit) {
        IconDataBase<Type>::Fields(visit);
        visit("claimedIcon", claimedIcon);
    }

    Ref<Sprite> claimedIcon;
};

using CurrencySkinsIconData = IconData<CurrencyType>;
using PetSkinsIconDataBase = IconDataBase<PetSkinType>;
using ShooterSkinsIconDataBase = IconDataBase<ShooterSkinType>;
using ShooterSkinsIconData = IconData<ShooterSkinType>;
using WeaponSkinsIconDataBase = IconDataBase<WeaponSkinType>;
using WeaponSkinsIconData = IconData<WeaponSkinType>;

}  // namespace Inkvale
