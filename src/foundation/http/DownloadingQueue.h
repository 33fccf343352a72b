#pragma once

#include <deque>

#include "foundation/http/DownloadFileRequest.h"
#include "foundation/http/IHttpClient.h"

namespace Inkvale {

/// Downloads files one at a time, in order, trying each twice and revalidating those that come with a tag.
class DownloadingQueue final : public Object {
public:
    explicit DownloadingQueue(std::shared_ptr<IHttpClient> httpClient) : httpClient(std::move(httpClient)) {}

    /// Starts a run unless one is under way.
    void Enqueue(std::shared_ptr<DownloadFileRequest> request);
    /// For the runs that start from now on.
    void SetExecutionCancellationToken(CancellationToken token) { executionCancellationToken = std::move(token); }
    /// Serves the queue until it is empty. A cancellation cancels all that still wait.
    Future<> ExecuteAsync(CancellationToken token);
    bool InProgress() const { return inProgress; }

private:
    Future<> Download(std::shared_ptr<DownloadFileRequest> request, CancellationToken token);
    std::shared_ptr<DownloadFileRequest> Dequeue();

    std::shared_ptr<IHttpClient> httpClient;
    std::deque<std::shared_ptr<DownloadFileRequest>> queue;
    CancellationToken executionCancellationToken;
    bool inProgress = false;
};

}  // namespace Inkvale
