#pragma once

#include "foundation/events/SubscriberDescriptor.h"
#include "foundation/ioc/IDisposable.h"

namespace Inkvale {

/// A set of subscriptions. Pass an `IEventSubscriber<T>*`, an `EventFunction<T>`, a token, or
/// `SubscriberDescriptor::ForAllNotices(object)`.
class ISubscribersCollection {
public:
    virtual ~ISubscribersCollection() = default;

    virtual int SubscribersCount() const = 0;
    /// Subscribing twice gives one subscription. A null subscriber gives a null token.
    virtual ISubscriptionToken AddSubscriber(const SubscriberDescriptor& subscriber) = 0;
    virtual bool RemoveSubscriber(const SubscriberDescriptor& subscriber) = 0;
};

/// Remembers the subscriptions made through it, so that Dispose ends them together. It can be used again afterwards.
class IEventAggregatorScope : public ISubscribersCollection, public IDisposable {};

/// Passes notices to those who subscribed to exactly their type.
class IEventAggregator : public ISubscribersCollection {
public:
    /// Calls the subscribers now, on this thread; an error of one ends the publication and reaches the caller.
    /// The future is done when all their pending work is.
    template <class T>
    Future<> PublishEventAsync(const T& notice) {
        return Publish(Notice::Of(notice));
    }

    virtual std::shared_ptr<IEventAggregatorScope> CreateScope() = 0;

protected:
    virtual Future<> Publish(const Notice& notice) = 0;
};

}  // namespace Inkvale
