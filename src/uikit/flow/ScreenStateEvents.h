#pragma once

#include "engine/base/Object.h"
#include "uikit/items/IScreenStateEvents.h"

namespace Inkvale::UiKit {

/// The notices of one showing of a state's screen. The state holds it; the item keeps only a reference.
class ScreenStateEvents final : public Object, public IScreenStateEvents {};

}  // namespace Inkvale::UiKit
