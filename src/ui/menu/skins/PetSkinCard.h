#pragma once

#include "core/shop/ChoosableCard.h"
#include "gameflow/shop/skins/pet/PetSkinType.h"

namespace Inkvale {

class Sprite;

/// The card of a pet, or of going without one.
class PetSkinCard final : public ChoosableCard<PetSkinType> {
public:
    bool IsActive() const override;

private:
    void OnChooseCard() override;
    Ref<Sprite> GetIconSprite() const override;
    bool IsBought() const override;
};

}  // namespace Inkvale
