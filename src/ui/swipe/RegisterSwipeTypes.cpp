/*
 * Ties PagedSwipeView to its name string in the engine's type registry.
 */
#include "ui/swipe/RegisterSwipeTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/swipe/PagedSwipeView.h"

namespace Inkvale {

void RegisterSwipeTypes() {
    TypeRegistry::Add<PagedSwipeView>("PagedSwipeView");
}

}  // namespace Inkvale
