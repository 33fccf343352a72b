/*
 * Downloads queued files one at a time and answers each request through its promise. Enqueue
 * starts the ExecuteAsync loop when none is running; later requests join the queue that it drains.
 * Once the token is cancelled, the requests still waiting are cancelled too.
 */
#include "foundation/http/DownloadingQueue.h"

#include "foundation/http/policies/UniformRepeater.h"

namespace Inkvale {

void DownloadingQueue::Enqueue(std::shared_ptr<DownloadFileRequest> request) {
    queue.push_back(std::move(request));
    if (!inProgress) ExecuteAsync(executionCancellationToken).Forget();
}

Future<> DownloadingQueue::ExecuteAsync(CancellationToken token) {
    inProgress = true;
    while (!queue.empty() && !token.stop_requested()) co_await Download(Dequeue(), token);
    while (!queue.empty()) Dequeue()->TrySetCanceled();
    inProgress = false;
}

Future<> DownloadingQueue::Download(std::shared_ptr<DownloadFileRequest> request, CancellationToken token) {
    try {
        const auto download =
            AddUniformRepeater(httpClient->DownloadFile(request->url, request->path)->IfNonMatch(request->eTag));
        const HttpDownloadFileResponse response = co_await download->SendAsync(token);
        DownloadFileResponse answer{response.responseCode};
        // A 200 answers with the path and the response's eTag, a 304 with the eTag alone, and
        // another code with neither.
        if (response.responseCode == HttpResponseCode::Ok) answer.path = response.outputPath;
        if (answer.path || response.responseCode == HttpResponseCode::NotModified) answer.eTag = response.ETag();
        request->TrySetResult(std::move(answer));
    } catch (...) {
        // The error goes to this request alone, so the loop carries on with the next one.
        request->TrySetException(std::current_exception());
    }
}

std::shared_ptr<DownloadFileRequest> DownloadingQueue::Dequeue() {
    auto request = std::move(queue.front());
    queue.pop_front();
    return request;
}

}  // namespace Inkvale
