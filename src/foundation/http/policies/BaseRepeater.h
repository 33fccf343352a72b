#pragma once

#include "engine/base/Log.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/http/IHttpOperation.h"

namespace Inkvale {

/// Sends again while the server answers with an error status. A network failure or an exception is not retried.
template <class T>
class BaseRepeater : public IHttpPolicy<T> {
public:
    using IHttpPolicy<T>::IHttpPolicy;

    /// When it gives up, the last error answer is the result.
    Future<T> SendAsync(CancellationToken token = {}) override {
        Reset();
        while (true) {
            T response = co_await this->operation->SendAsync(token);
            if (response.responseCode < HttpResponseCode::BadRequest) co_return response;
            const int delay = GetNextDelayTime();
            if (delay < 0) co_return response;
            Log::Info("[{0}] Retry to perform operation in {1} milliseconds.", "BaseRepeater", delay);
            co_await Delay(delay, token);
        }
    }

protected:
    /// Milliseconds until the next attempt; negative for none.
    virtual int GetNextDelayTime() = 0;
    virtual void Reset() = 0;
};

}  // namespace Inkvale
