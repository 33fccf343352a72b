/*
 * Sends the three kinds of request: each builds a new WebRequest, adds what its kind needs, awaits
 * Send and moves the result into its response. The request's own members are not used up, so it
 * can be sent again.
 */
#include "foundation/http/HttpRequest.h"

namespace Inkvale {

Future<HttpGetResponse> HttpGetRequest::SendAsync(CancellationToken token) {
    WebResult result = co_await Send(BuildRequest(), token);
    co_return {{result.responseCode, std::move(result.headers)}, std::move(result.body)};
}

Future<HttpPostResponse> HttpPostRequest::SendAsync(CancellationToken token) {
    WebRequest request = BuildRequest();
    request.method = "POST";
    request.body = postData;
    // The default goes into this send's copy of the headers; the set shared with the client does
    // not change.
    if (!request.headers.Get("Content-Type")) request.headers.Set("Content-Type", "application/json");
    WebResult result = co_await Send(std::move(request), token);
    co_return {{result.responseCode, std::move(result.headers)}, std::move(result.body)};
}

Future<HttpDownloadFileResponse> HttpDownloadFileRequest::SendAsync(CancellationToken token) {
    // An empty path would make WebTransfer collect the body in memory and write no file.
    if (outputPath.empty()) throw std::invalid_argument("outputPath");
    WebRequest request = BuildRequest();
    request.outputFile = outputPath;
    WebResult result = co_await Send(std::move(request), token);
    co_return {{result.responseCode, std::move(result.headers)}, outputPath};
}

}  // namespace Inkvale
