/*
 * Leaves the whole wait to the screen manager by passing the callback along.
 */
#include "levels/loaders/CommonLoader.h"

#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void CommonLoader::LoadLevel(Callback<> onLoaded) {
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::Ingame, onLoaded);
}

}  // namespace Inkvale
