/*
 * Names the screens by the strings under which their templates are looked up; UiManager treats a
 * type found among the screen templates as a screen and sends any other to the popups.
 */
#pragma once

#include "uikit/items/ItemDefinition.h"

namespace Inkvale::UiKit {

/// The type strings of the kit's screens.
struct UiScreenType {
    using ScreenDefinition = ItemDefinition<UiScreenType>;

    // The lookup uses the string, not the constant's name, so a changed value needs the same
    // change in the template data.
    static constexpr auto Main = "Main";
    static constexpr auto Ingame = "Ingame";
    static constexpr auto ResultLose = "ResultLose";
    static constexpr auto ResultWin = "ResultWin";
    static constexpr auto ResultProgress = "ResultProgress";
    static constexpr auto ChestRoom = "ChestRoom";
    static constexpr auto SingleChest = "SingleChest";
    static constexpr auto Collections = "Collections";
    static constexpr auto Skins = "Skins";
    static constexpr auto Shelter = "Shelter";
    static constexpr auto ResultUnlock = "ResultUnlock";
    static constexpr auto ThreeItemShop = "ThreeItemShop";
    static constexpr auto PowerMeter = "PowerMeter";
    static constexpr auto PowerMeter3D = "PowerMeter3D";
    static constexpr auto Roulette = "Roulette";
    static constexpr auto Builder = "Builder";
    static constexpr auto Gallery = "Gallery";
};

}  // namespace Inkvale::UiKit
