/*
 * Supplies the EventAggregator behind EventDispatcher's static calls, obtained through ClassWide.
 */
#include "foundation/events/EventDispatcher.h"

#include "engine/base/ClassWide.h"
#include "foundation/events/EventAggregator.h"

namespace Inkvale {

IEventAggregator& EventDispatcher::Hub() {
    return ClassWide<EventAggregator>();
}

}  // namespace Inkvale
