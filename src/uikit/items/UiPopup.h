#pragma once

#include "uikit/items/UiBaseItem.h"
#include "uikit/items/UiPopupType.h"

namespace Inkvale::UiKit {

/// The base of the kit's popups, which stack above the screen.
class UiPopup : public UiBaseItem<UiPopupType::PopupDefinition> {};

}  // namespace Inkvale::UiKit
