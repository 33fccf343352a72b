/*
 * Declares the three-tab skin screen, which adds tab buttons, their animator and two proposal
 * indicators to the base skin screen. It starts on the shooter tab, and the click handlers differ
 * only in the state they hand to ShowTab.
 */
#pragma once

#include "core/animation/AnimationEventsListener.h"
#include "core/enums/ScreenType.h"
#include "ui/menu/main/UiSkinPropose.h"
#include "ui/menu/skins/UiSkinScreen.h"

namespace Inkvale {

class Animator;
class Button;

namespace UiKit {
class AnimationEventsListener;
}

/// The skin screen with all three tabs. A new tab is built when the tab bar's animation raises its event.
class UiOutfitsSkinScreen final : public UiSkinScreen {
public:
    using UiSkinScreen::Show;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::OutfitsSkinScreen; }

    void Show() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    // Only starts the change: the new tab is enabled later, by the animation's event. The given
    // state must have an entry in InitialBehaviours, as its trigger key is read from there.
    void ShowTab(SkinScreenState state);

private:
    SkinScreenState InitialScrollState() const override { return SkinScreenState::Shooter; }
    Behaviours InitialBehaviours() const override;

    void ShooterTabButton_OnClick() { ShowTab(SkinScreenState::Shooter); }
    void WeaponTabButton_OnClick() { ShowTab(SkinScreenState::Weapon); }
    void PetTabButton_OnClick() { ShowTab(SkinScreenState::Pet); }

    UiSkinScrollData shooterSkinScrollData;
    UiSkinScrollData weaponSkinScrollData;
    UiSkinScrollData petSkinScrollData;
    Ref<Button> shooterTabButton;
    Ref<Button> weapontTabButton;
    Ref<Button> petTabButton;
    Ref<Animator> tabButtonsAnimator;
    Ref<UiKit::AnimationEventsListener> animationEventsListener;
    UiSkinPropose skinProposalIndicator;
    UiSkinPropose weaponProposalIndicator;
};

}  // namespace Inkvale
