/*
 * Reaches the pets' interface from a general screen by a cast at run time.
 */
#include "pets/ui/IPetLevelScreen.h"

#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

IPetLevelScreen* IPetLevelScreen::Of(AnimatorScreen* screen) {
    return dynamic_cast<IPetLevelScreen*>(screen);
}

Ref<AnimatorScreen> IPetLevelScreen::FindLoaded() {
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->LoadedScreen(ScreenType::Ingame);
    // A null screen fails the cast as well.
    return Of(screen.Get()) ? screen : nullptr;
}

}  // namespace Inkvale
