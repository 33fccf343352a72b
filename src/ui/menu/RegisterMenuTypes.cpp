#include "ui/menu/RegisterMenuTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/menu/dialogs/DialogPopupSettings.h"
#include "ui/menu/main/ModeButton.h"
#include "ui/menu/main/UiMainMenuScreen.h"
#include "ui/menu/main/UiModeProgress.h"

namespace Inkvale {

void RegisterMenuTypes() {
    TypeRegistry::Add<DialogPopupSettings>("DialogPopupSettings");
    TypeRegistry::Add<ModeButton>("ModeButton");
    TypeRegistry::Add<UiMainMenuScreen>("UiMainMenuScreen");
    TypeRegistry::Add<UiModeProgress>("UiModeProgress");
}

}  // namespace Inkvale
