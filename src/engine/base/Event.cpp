#include "engine/base/Event.h"

#include "engine/base/ClassWide.h"

namespace Inkvale {
namespace {

std::atomic<std::size_t> subscriptionCount = 0;

struct ClassWideHandlers : Object {};

/// Keeps the total right across one change of a list.
template <class Change>
void Counted(HandlerList& handlers, Change change) {
    subscriptionCount -= handlers.Size();
    change();
    subscriptionCount += handlers.Size();
}

}  // namespace

void EventBase::Subscribe(Handler handler) {
    Counted(handlers, [&] { handlers.Add(std::move(handler)); });
}

void EventBase::Unsubscribe(const Handler& handler) {
    Counted(handlers, [&] { handlers.RemoveNewest(handler); });
}

void EventBase::UnsubscribeOwner(const Lifetime& owner) {
    Counted(handlers, [&] { handlers.RemoveOwner(owner); });
}

void EventBase::Clear() {
    Counted(handlers, [&] { handlers.Clear(); });
}

std::size_t EventBase::SubscriptionCount() {
    return subscriptionCount;
}

const Object* EventBase::ClassWideOwner() {
    return &ClassWide<ClassWideHandlers>();
}

}  // namespace Inkvale
