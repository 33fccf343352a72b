#pragma once

#include "uikit/items/UiBaseItem.h"
#include "uikit/items/UiScreenType.h"

namespace Inkvale::UiKit {

/// The base of the kit's screens, of which one is shown at a time.
class UiScreen : public UiBaseItem<UiScreenType::ScreenDefinition> {};

}  // namespace Inkvale::UiKit
