/*
 * Decides whether a subscriber takes a notice, and calls its function or its object.
 */
#include "foundation/events/SubscriberDescriptor.h"

namespace Inkvale {

SubscriberDescriptor SubscriberDescriptor::ForAllNotices(Object* subscriber) {
    SubscriberDescriptor descriptor;
    descriptor.object = LifetimeOf(subscriber);
    return descriptor;
}

bool SubscriberDescriptor::HandlesEvent(const Notice& notice) const {
    if (!*this || IsOrphan()) return false;
    // No type means ForAllNotices: the object itself is tested for a matching IEventSubscriber.
    return type ? *type == notice.type : notice.isHandledBy(*object.Get());
}

PendingWork SubscriberDescriptor::PublishEventAsync(const Notice& notice) const {
    // An earlier subscriber may have destroyed this one's object since HandlesEvent was checked.
    if (IsOrphan()) return std::nullopt;
    return function ? notice.passToFunction(function.get(), notice.value)
                    : notice.passToObject(*object.Get(), notice.value);
}

}  // namespace Inkvale
