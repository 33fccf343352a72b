#pragma once

#include <vector>

#include "core/enums/WeaponType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Sprite;

/// The decor sprites of each weapon's levels.
class CommonVisualObjectsSettings final : public Asset {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        WeaponType allowedWeaponType = WeaponType::None;
        std::vector<Ref<Sprite>> sprites;
        /// Those that are decals on walls.
        std::vector<int> uaSpriteIndexesToDisable;
    };

    void Fields(FieldVisitor& visit) override;

    /// A missing row is logged, and reads as null or false.
    const Data* FindData(WeaponType weaponType) const;
    const std::vector<Ref<Sprite>>* FindSprites(WeaponType weaponType) const;
    Sprite* FindSprite(WeaponType weaponType, int index) const;
    bool IsUaGroupSprite(WeaponType weaponType, int index) const;

private:
    std::vector<Data> data;
};

}  // namespace Inkvale
