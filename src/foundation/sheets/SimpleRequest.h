#pragma once

#include "engine/base/Future.h"
#include "foundation/http/WebTransfer.h"

namespace Inkvale {

/// A request without a body that gives up after five seconds. Errors are read from its result.
class SimpleRequest {
public:
    void SetupHeaders(HttpHeaders value) { headers = std::move(value); }
    /// The callback runs before the future is done.
    Future<WebResult> SendRequest(std::string url, std::string webMethod,
                                  Callback<const WebResult&> onCompleted = nullptr) const;

private:
    HttpHeaders headers;
};

}  // namespace Inkvale
