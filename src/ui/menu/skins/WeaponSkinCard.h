/*
 * Declares a skin card that also knows its weapon.
 */
#pragma once

#include "core/enums/WeaponType.h"
#include "core/shop/ChoosableCard.h"
#include "core/skins/WeaponSkinType.h"

namespace Inkvale {

class Sprite;

/// The card of a skin for one weapon.
class WeaponSkinCard final : public ChoosableCard<WeaponSkinType> {
public:
    void SetupWeaponType(WeaponType value) { weaponType = value; }
    bool IsActive() const override;

private:
    void OnChooseCard() override;
    Ref<Sprite> GetIconSprite() const override;
    bool IsBought() const override;

    // SetupWeaponType must replace this before the card is refreshed or chosen, as both look up
    // the player's skin by weapon.
    WeaponType weaponType = WeaponType::None;
};

}  // namespace Inkvale
