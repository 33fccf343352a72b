/*
 * Keeps subscribers in a list of slots and calls those that handle a published notice, one after
 * another on the publishing thread. Freed slots wait in freeSlots for reuse. A Scope forwards to
 * the hub and keeps the tokens it gets back, so that Dispose can remove them together. The hub's
 * mutex is recursive, which lets a subscriber call back into the hub during a publication.
 */
#include "foundation/events/EventAggregator.h"

#include "foundation/collections/ArrayExtension.h"

namespace Inkvale {

class EventAggregator::Scope final : public IEventAggregatorScope {
public:
    explicit Scope(EventAggregator* hub) : eventAggregator(hub), hold(hub->GetLifetime()) {}

    int SubscribersCount() const override {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(tokens.size());
    }

    ISubscriptionToken AddSubscriber(const SubscriberDescriptor& subscriber) override {
        ISubscriptionToken token = eventAggregator->AddSubscriber(subscriber);
        const std::scoped_lock lock(mutex);
        if (token) ArrayExtension::AddExclusive(tokens, token);
        return token;
    }

    bool RemoveSubscriber(const SubscriberDescriptor& subscriber) override {
        const bool wasRemoved = eventAggregator->RemoveSubscriber(subscriber);
        const std::scoped_lock lock(mutex);
        std::erase(tokens, subscriber);
        return wasRemoved;
    }

    void Dispose() override {
        // A subscriber takes this lock under the hub's, so the two are never held in the other order.
        std::unique_lock lock(mutex);
        // Emptied before the hub is called, so a second Dispose finds nothing left to end.
        const auto ended = std::exchange(tokens, {});
        lock.unlock();
        if (!eventAggregator) return;
        // Held over the whole loop, so a publication on another thread cannot run while only some
        // of these are removed.
        const std::scoped_lock hubLock(eventAggregator->mutex);
        for (const ISubscriptionToken& token : ended) eventAggregator->RemoveSubscriber(token);
    }

private:
    Ref<EventAggregator> eventAggregator;
    Hold hold;
    mutable std::mutex mutex;
    std::vector<ISubscriptionToken> tokens;
};

int EventAggregator::SubscribersCount() const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(subscribers, [](const auto& each) { return each && !each.IsOrphan(); }));
}

ISubscriptionToken EventAggregator::AddSubscriber(const SubscriberDescriptor& subscriber) {
    if (!subscriber) return {};
    const std::scoped_lock lock(mutex);
    if (ArrayExtension::Contains(subscribers, subscriber)) return subscriber;
    // Slots of dead owners are reclaimed here. Free makes them null, which is no orphan, so the
    // next sweep does not list them twice.
    for (std::size_t slot = 0; slot < subscribers.size(); ++slot) {
        if (subscribers[slot].IsOrphan()) Free(slot);
    }
    if (freeSlots.empty()) return subscribers.emplace_back(subscriber);
    // If slots 1 and 3 were freed in that order, the newcomer goes into 3.
    subscribers[freeSlots.back()] = subscriber;
    freeSlots.pop_back();
    return subscriber;
}

bool EventAggregator::RemoveSubscriber(const SubscriberDescriptor& subscriber) {
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find(subscribers, subscriber);
    // A null descriptor equals a free slot, and freeing that again would list it twice in
    // freeSlots.
    if (!subscriber || found == subscribers.end()) return false;
    Free(found - subscribers.begin());
    return true;
}

std::shared_ptr<IEventAggregatorScope> EventAggregator::CreateScope() {
    return std::make_shared<Scope>(this);
}

Future<> EventAggregator::Publish(const Notice& notice) {
    std::vector<Future<>> pending;
    const std::scoped_lock lock(mutex);
    // The calls go over a copy, since a subscriber may change the list. One added meanwhile misses
    // this notice; one removed still gets it unless its owner is gone.
    std::vector<SubscriberDescriptor> snapshot;
    std::ranges::copy_if(subscribers, std::back_inserter(snapshot),
                         [&](const auto& each) { return each.HandlesEvent(notice); });
    for (const SubscriberDescriptor& subscriber : snapshot) {
        if (const PendingWork work = subscriber.PublishEventAsync(notice)) pending.push_back(*work);
    }
    return WhenAll(std::move(pending));
}

void EventAggregator::Free(std::size_t slot) {
    subscribers[slot] = {};
    freeSlots.push_back(slot);
}

}  // namespace Inkvale
