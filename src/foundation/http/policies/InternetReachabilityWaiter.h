#pragma once

#include "foundation/http/IHttpOperation.h"
#include "foundation/http/TaskExtensions.h"

namespace Inkvale {

/// Sends nothing until the device is online.
template <class T>
class InternetReachabilityWaiter final : public IHttpPolicy<T> {
public:
    using IHttpPolicy<T>::IHttpPolicy;

    Future<T> SendAsync(CancellationToken token = {}) override {
        co_await TaskExtensions::WaitForInternetReachableAsync(token);
        co_return co_await this->operation->SendAsync(token);
    }
};

template <class Operation>
auto AddInternetReachabilityWaiter(std::shared_ptr<Operation> operation) {
    return Make<InternetReachabilityWaiter<typename Operation::Response>>(std::move(operation));
}

}  // namespace Inkvale
