/*
 * Polls a WebTransfer every 100 ms until it is done and returns the status code alone, or -1 when
 * no whole answer came.
 */
#include "foundation/http/HttpOutboundRequests.h"

#include "foundation/http/WebTransfer.h"

namespace Inkvale {

Future<int> HttpOutboundRequests::Send(std::string method, std::string url, TimeSpan timeout) {
    constexpr int PollMilliseconds = 100;
    WebTransfer transfer({.url = std::move(url), .method = std::move(method), .timeout = timeout});
    while (!transfer.IsDone()) co_await Delay(PollMilliseconds);
    co_return transfer.TakeResult().responseCode;
}

}  // namespace Inkvale
