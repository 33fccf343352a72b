#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Future.h"

namespace Inkvale {

struct DownloadFileResponse {
    int responseCode = 0;
    /// None unless a new file was downloaded.
    std::optional<std::filesystem::path> path;
    std::optional<std::string> eTag;
};

/// One entry of a DownloadingQueue, and the promise of its answer.
class DownloadFileRequest : public Promise<DownloadFileResponse> {
public:
    /// `eTag` is that of the copy the caller has. The token, cancelled on the main thread, ends the caller's wait but
    /// not the download.
    DownloadFileRequest(std::string url, std::filesystem::path path, std::optional<std::string> eTag = {},
                        const CancellationToken& token = {})
        : url(std::move(url)),
          path(std::move(path)),
          eTag(std::move(eTag)),
          cancellation(token, [promise = Promise(*this)] { promise.TrySetCanceled(); }) {}

    Future<DownloadFileResponse> Task() const { return GetFuture(); }

    const std::string url;
    const std::filesystem::path path;
    const std::optional<std::string> eTag;

private:
    std::stop_callback<std::function<void()>> cancellation;
};

}  // namespace Inkvale
