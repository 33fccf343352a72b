/*
 * Declares the layout that extends the base's data and button handling with one more button and
 * reports the CombinedCollection state.
 */
#pragma once

#include "ui/menu/main/MainMenuBehaviour.h"

namespace Inkvale {

class Button;
class UiMainMenuScreen;

/// The layout in which one button leads to outfits, weapons and pets alike.
class MainMenuCombinedCollectionBehaviour final : public MainMenuBehaviour {
public:
    struct Data : BaseData {
        void Fields(FieldVisitor& visit);

        Ref<Button> outfitsButton;
    };

    // The base stores only the BaseData part of what it is given, so the button has to be copied
    // here or it would be lost.
    MainMenuCombinedCollectionBehaviour(const Data& data, UiMainMenuScreen* screen)
        : MainMenuBehaviour(data, screen), outfitsButton(data.outfitsButton) {}

    MainMenuScreenState ScreenState() const override { return MainMenuScreenState::CombinedCollection; }
    void Enable() override;
    void Disable() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void OutfitsButton_OnClick();

    Ref<Button> outfitsButton;
};

}  // namespace Inkvale
