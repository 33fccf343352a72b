/*
 * Binds the generic choosable card to outfits; this class adds no state and overrides only the
 * type-specific steps.
 */
#pragma once

#include "core/shop/ChoosableCard.h"
#include "core/skins/ShooterSkinType.h"

namespace Inkvale {

class Sprite;

/// The card of an outfit.
class ShooterSkinCard final : public ChoosableCard<ShooterSkinType> {
public:
    bool IsActive() const override;

private:
    void OnChooseCard() override;
    Ref<Sprite> GetIconSprite() const override;
    bool IsBought() const override;
};

}  // namespace Inkvale
