/*
 * Keeps handlers in order in a shared vector that is copied before an edit if anyone else holds
 * it. `Call` walks a snapshot, so handlers may add or remove others meanwhile; such edits show
 * from the next call on. Handlers with a dead owner are skipped by calls and erased by the next
 * `Add`.
 */
#include "engine/base/Handler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Inkvale {
namespace {

bool IsOrphan(const Handler& handler) {
    return handler.owner.IsSet() && !handler.owner.IsAlive();
}

}  // namespace

std::vector<Handler>& HandlerList::Editable() {
    if (!handlers) {
        handlers = std::make_shared<std::vector<Handler>>();
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<std::vector<Handler>>(*handlers);
    }
    return *handlers;
}

void HandlerList::Add(Handler handler) {
    std::vector<Handler>& list = Editable();
    std::erase_if(list, IsOrphan);
    list.push_back(std::move(handler));
}

void HandlerList::Append(const HandlerList& other) {
    // This second reference makes the first `Add` copy the vector, so appending a list to itself
    // does not change what the loop walks.
    const auto added = other.handlers;
    if (!added) return;
    for (const Handler& handler : *added) Add(handler);
}

void HandlerList::RemoveNewest(const Handler& handler) {
    // Searches from the back and copies only on a match: removing A from A, B, A leaves A, B.
    for (std::size_t i = Size(); i-- > 0;) {
        if (!(*handlers)[i].IsSame(handler)) continue;
        std::vector<Handler>& list = Editable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void HandlerList::RemoveOwner(const Lifetime& owner) {
    if (handlers) std::erase_if(Editable(), [&](const Handler& handler) { return handler.owner == owner; });
}

bool HandlerList::Contains(const Handler& handler) const {
    return handlers && std::ranges::any_of(*handlers, [&](const Handler& own) { return own.IsSame(handler); });
}

bool HandlerList::IsSame(const HandlerList& other) const {
    if (Size() != other.Size()) return false;
    return Size() == 0 || std::ranges::equal(*handlers, *other.handlers, &Handler::IsSame);
}

bool HandlerList::HasLiveHandler() const {
    return handlers && !std::ranges::all_of(*handlers, IsOrphan);
}

void HandlerList::Call(void* const* arguments) const {
    const auto snapshot = handlers;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
        if (!IsOrphan(handler)) RunGuarded([&] { handler.call(handler, arguments); });
    }
}

}  // namespace Inkvale
