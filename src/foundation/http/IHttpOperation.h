#pragma once

#include "engine/base/Future.h"

namespace Inkvale {

/// Something that can be sent, any number of times: a request, or a policy around one. Operations are made by `Make`,
/// and a send keeps its operation alive.
template <class T>
class IHttpOperation : public Object {
public:
    using Response = T;

    /// Fails only when it is cancelled or cannot be sent at all.
    virtual Future<T> SendAsync(CancellationToken token = {}) = 0;
};

/// An operation that wraps another.
template <class T>
class IHttpPolicy : public IHttpOperation<T> {
public:
    explicit IHttpPolicy(std::shared_ptr<IHttpOperation<T>> operation) : operation(std::move(operation)) {}

protected:
    std::shared_ptr<IHttpOperation<T>> operation;
};

}  // namespace Inkvale
