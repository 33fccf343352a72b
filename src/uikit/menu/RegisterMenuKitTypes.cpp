/*
 * Adds the menu's concrete types to the TypeRegistry, each under a "UiKit." name. MainScreenBase
 * and IngameScreenBase are not added here, being bases to derive from; a further type needs its
 * own line.
 */
#include "uikit/menu/RegisterMenuKitTypes.h"

#include "engine/base/TypeRegistry.h"
#include "uikit/menu/MainMenuScreen.h"
#include "uikit/menu/ProgressBar.h"
#include "uikit/menu/ProgressMap.h"

namespace Inkvale {

void RegisterMenuKitTypes() {
    using namespace UiKit;
    TypeRegistry::Add<MainMenuKeys>("UiKit.MainMenuKeys");
    TypeRegistry::Add<MainMenuScreen>("UiKit.MainMenuScreen");
    TypeRegistry::Add<UiKit::ProgressBar>("UiKit.ProgressBar");
    TypeRegistry::Add<ProgressMap>("UiKit.ProgressMap");
    TypeRegistry::Add<ProgressMapDataDelegate>("UiKit.ProgressMapDataDelegate");
    TypeRegistry::Add<ProgressMapItem>("UiKit.ProgressMapItem");
}

}  // namespace Inkvale
