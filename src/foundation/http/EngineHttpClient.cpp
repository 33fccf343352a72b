/*
 * Builds GET, POST and download requests from an address and one set of headers. Each request
 * receives the same shared pointer to those headers, so a header set on the client later still
 * reaches requests made earlier.
 */
#include "foundation/http/EngineHttpClient.h"

namespace Inkvale {

// Trailing slashes go, so that "host/" and "/x" join to "host/x". For an empty or all-slash
// endpoint the search gives npos, and npos + 1 wraps to 0, which leaves it empty.
EngineHttpClient::EngineHttpClient(std::string_view endpoint)
    : endpoint(endpoint.substr(0, endpoint.find_last_not_of('/') + 1)) {}

std::shared_ptr<HttpGetRequest> EngineHttpClient::Get(std::string_view url) {
    return Make<HttpGetRequest>(GetCompleteUrl(url), headers);
}

std::shared_ptr<HttpPostRequest> EngineHttpClient::Post(std::string_view url, std::string postData) {
    auto request = Make<HttpPostRequest>(GetCompleteUrl(url), headers);
    request->postData = std::move(postData);
    return request;
}

std::shared_ptr<HttpDownloadFileRequest> EngineHttpClient::DownloadFile(std::string_view url,
                                                                        std::filesystem::path outputPath) {
    auto request = Make<HttpDownloadFileRequest>(GetCompleteUrl(url), headers);
    request->outputPath = std::move(outputPath);
    return request;
}

std::string EngineHttpClient::GetCompleteUrl(std::string_view url) const {
    return url.starts_with('/') ? endpoint + std::string(url) : std::string(url);
}

}  // namespace Inkvale
