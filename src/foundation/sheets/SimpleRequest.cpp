/*
 * Wraps HttpMessage::Transfer with preset headers and a fixed timeout.
 */
#include "foundation/sheets/SimpleRequest.h"

#include "foundation/http/HttpMessage.h"

namespace Inkvale {

Future<WebResult> SimpleRequest::SendRequest(std::string url, std::string webMethod,
                                             Callback<const WebResult&> onCompleted) const {
    // The headers are copied, not moved, so the same SimpleRequest can send again with them.
    WebRequest request{
        .url = std::move(url), .method = std::move(webMethod), .headers = headers, .timeout = TimeSpan::FromSeconds(5)};
    WebResult result = co_await HttpMessage::Transfer(std::move(request));
    onCompleted(result);
    co_return result;
}

}  // namespace Inkvale
