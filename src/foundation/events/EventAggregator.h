#pragma once

#include <mutex>
#include <vector>

#include "foundation/events/IEventAggregator.h"

namespace Inkvale {

/// A hub of typed notices, safe on any thread. Unlike with an Event, a new subscriber takes the place that was freed
/// last, and a subscriber's error ends the publication.
class EventAggregator final : public Object, public IEventAggregator {
public:
    int SubscribersCount() const override;
    ISubscriptionToken AddSubscriber(const SubscriberDescriptor& subscriber) override;
    bool RemoveSubscriber(const SubscriberDescriptor& subscriber) override;
    std::shared_ptr<IEventAggregatorScope> CreateScope() override;

private:
    class Scope;

    Future<> Publish(const Notice& notice) override;
    void Free(std::size_t slot);

    mutable std::recursive_mutex mutex;
    /// A free slot holds the null token.
    std::vector<SubscriberDescriptor> subscribers;
    std::vector<std::size_t> freeSlots;
};

}  // namespace Inkvale
