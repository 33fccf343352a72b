#include "ui/swipe/RegisterSwipeTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/swipe/PagedSwipeView.h"
#include "ui/swipe/UiMansionSwipe.h"

namespace Inkvale {

void RegisterSwipeTypes() {
    TypeRegistry::Add<PagedSwipeView>("PagedSwipeView");
    TypeRegistry::Add<UiMansionSwipe>("UiMansionSwipe");
}

}  // namespace Inkvale
