/*
 * Builds the skin screens that have one tab from a single template. Kind is the type the screen
 * reports, Tab is both the starting state and the only key in the map of tabs, and Scroll is the
 * class that fills it. The base screen does the rest: it looks up the tab by its state and enables
 * it on show.
 */
#pragma once

#include "core/enums/ScreenType.h"
#include "engine/base/Fields.h"
#include "ui/menu/skins/PetSkinScroll.h"
#include "ui/menu/skins/ShooterSkinScroll.h"
#include "ui/menu/skins/UiSkinScreen.h"
#include "ui/menu/skins/WeaponSkinScroll.h"

namespace Inkvale {

/// A skin screen with only the tab `Scroll`.
template <ScreenType Kind, SkinScreenState Tab, class Scroll>
class SingleTabSkinScreen final : public UiSkinScreen {
public:
    void Fields(FieldVisitor& visit) override {
        UiSkinScreen::Fields(visit);
        visit("skinScrollData", skinScrollData);
    }

    ScreenType GetScreenType() const override { return Kind; }

private:
    SkinScreenState InitialScrollState() const override { return Tab; }
    // The key must equal InitialScrollState, or the base would find no tab to enable. The scroll
    // copies skinScrollData when it is made.
    Behaviours InitialBehaviours() const override { return {{Tab, Make<Scroll>(skinScrollData)}}; }

    UiSkinScrollData skinScrollData;
};

using UiShooterSkinScreen =
    SingleTabSkinScreen<ScreenType::ShooterSkinScreen, SkinScreenState::Shooter, ShooterSkinScroll>;
using UiWeaponSkinScreen = SingleTabSkinScreen<ScreenType::WeaponSkinScreen, SkinScreenState::Weapon, WeaponSkinScroll>;
using UiPetSkinScreen = SingleTabSkinScreen<ScreenType::PetSkinScreen, SkinScreenState::Pet, PetSkinScroll>;

}  // namespace Inkvale
