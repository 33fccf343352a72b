#pragma once

#include "foundation/events/IEvent.h"

namespace Inkvale::UiKit {

/// Published on the `EventDispatcher` when a manager starts to show an item.
template <class TDef>
struct UiBaseItemShowStarted : IEvent {
    TDef Definition;
};

/// Published when a manager starts to hide an item.
template <class TDef>
struct UiBaseItemHideStarted : IEvent {
    TDef Definition;
};

}  // namespace Inkvale::UiKit
