/*
 * Keeps handlers in one sorted list and walks it in either direction. A depth counter tells
 * whether a pass is running; while it is, additions and removals go to queues, so the iterators of
 * the pass stay valid. The end of the outermost pass replays the queues.
 */
#include "framework/host/AppLifecycleDispatcher.h"

namespace Inkvale::Framework {

void AppLifecycleDispatcher::Add(const Descriptor& descriptor) {
    if (passDepth > 0) return descriptorsToAdd.push_back(descriptor);
    if (!descriptor.handler || Contains(*descriptor.handler)) return;
    const auto startsEarlier = [](const Descriptor& x, const Descriptor& y) {
        return x.layer != y.layer ? x.layer > y.layer : x.order < y.order;
    };
    // Equal entries keep the order in which they were added.
    descriptors.insert(std::ranges::upper_bound(descriptors, descriptor, startsEarlier), descriptor);
}

void AppLifecycleDispatcher::Remove(const Descriptor& descriptor) {
    if (passDepth > 0) return descriptorsToRemove.push_back(descriptor);
    std::erase(descriptors, descriptor);
}

std::optional<AppLifecycleHandlerDescriptor> AppLifecycleDispatcher::TryGetDescriptor(
    const IAppLifecycleHandler& handler) const {
    for (const Descriptor& descriptor : descriptors) {
        if (descriptor.handler.get() == &handler) return descriptor;
    }
    return std::nullopt;
}

void AppLifecycleDispatcher::EnumerateBackwardSafely(const Action& action, Errors& errors) {
    if (!action) return;
    EnumerateBackward(
        [&](IAppLifecycleHandler& handler) { AggregateException::Collect(errors, [&] { action(handler); }); });
}

void AppLifecycleDispatcher::EndEnumerate() {
    if (passDepth == 0 || --passDepth > 0) return;
    // The depth is already zero, so these calls change the list instead of queuing again. Removals
    // go first so that a handler can be re-added with another order.
    for (const Descriptor& descriptor : std::exchange(descriptorsToRemove, {})) Remove(descriptor);
    for (const Descriptor& descriptor : std::exchange(descriptorsToAdd, {})) Add(descriptor);
}

}  // namespace Inkvale::Framework
