#pragma once

#include "foundation/http/HttpRequest.h"

namespace Inkvale {

/// Makes requests, which send nothing until SendAsync and may outlive the client. Main thread only.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// They go out with every request.
    virtual HttpHeaders& Headers() = 0;
    virtual std::shared_ptr<HttpGetRequest> Get(std::string_view url) = 0;
    virtual std::shared_ptr<HttpPostRequest> Post(std::string_view url, std::string postData = "") = 0;
    virtual std::shared_ptr<HttpDownloadFileRequest> DownloadFile(std::string_view url,
                                                                  std::filesystem::path outputPath) = 0;

    std::optional<std::string> GetHeader(std::string_view key) { return Headers().Get(key); }
    void SetHeader(std::string_view key, std::string value) { Headers().Set(key, std::move(value)); }
    /// The token is already encoded.
    void SetBasicAuthorizationToken(const std::string& token) { SetHeader("Authorization", "Basic " + token); }
};

}  // namespace Inkvale
