#pragma once

#include <filesystem>

#include "foundation/http/HttpHeaders.h"

namespace Inkvale {

struct HttpResponseCode {
    static constexpr int Ok = 200;
    static constexpr int NotModified = 304;
    static constexpr int BadRequest = 400;
};

/// A server's answer. No status is an error here; a request that got no whole answer has the code -1.
struct HttpResponse {
    std::optional<std::string> GetHeader(std::string_view name) const { return headers.Get(name); }
    /// Without its quotes.
    std::optional<std::string> ETag() const { return GetHeader("ETag"); }

    int responseCode = 0;
    HttpHeaders headers;
};

struct HttpGetResponse : HttpResponse {
    std::string body;
};

using HttpPostResponse = HttpGetResponse;

struct HttpDownloadFileResponse : HttpResponse {
    std::filesystem::path outputPath;
};

}  // namespace Inkvale
