#pragma once

#include <string>
#include <vector>

#include "core/shop/ChoosableCard.h"
#include "core/skins/PetSkinType.h"

namespace Inkvale {

class Button;
class MonopolyCurrencyAnnouncer;
class SceneObject;
class SkeletonGraphic;
class Sprite;
class UiPetsChargeProgressBar;

/// The card of a pet, or of going without one. An owned pet sleeps on it until it is charged; one that is not owned
/// tells where it is found.
class PetSkinCard final : public ChoosableCard<PetSkinType> {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;
    bool IsActive() const override;

private:
    void InitialRefresh() override;
    void RefreshIcons() override;
    void OnChangeCardState(ChoosableCardState state) override;
    void OnChooseCard() override;
    Ref<Sprite> GetIconSprite() const override;
    bool IsBought() const override;

    void RefreshIdleAnimation();
    float ShownAnimationTime() const;
    void Charge_OnCharged(PetSkinType skin);
    void NotBoughtButton_OnClick();

    /// The same pet, once under the root of each state.
    std::vector<Ref<SkeletonGraphic>> skeletonGraphics;
    std::vector<Ref<UiPetsChargeProgressBar>> uiPetsChargeProgressBars;
    Ref<Button> notBoughtButton;
    /// The first of each pair stands in for the second on the card without a pet.
    Ref<SceneObject> hidePetInactiveRoot;
    Ref<SceneObject> petInactiveRoot;
    Ref<SceneObject> hidePetActiveRoot;
    Ref<SceneObject> petActiveRoot;

    Ref<MonopolyCurrencyAnnouncer> announcer;
    std::string currentAnimationName;
};

}  // namespace Inkvale
