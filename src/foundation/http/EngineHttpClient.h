#pragma once

#include "foundation/http/IHttpClient.h"

namespace Inkvale {

/// The HTTP client. An address that starts with '/' is taken to lie under its endpoint.
class EngineHttpClient final : public IHttpClient {
public:
    explicit EngineHttpClient(std::string_view endpoint = "");

    const std::string& Endpoint() const { return endpoint; }

    HttpHeaders& Headers() override { return *headers; }
    std::shared_ptr<HttpGetRequest> Get(std::string_view url) override;
    std::shared_ptr<HttpPostRequest> Post(std::string_view url, std::string postData = "") override;
    std::shared_ptr<HttpDownloadFileRequest> DownloadFile(std::string_view url,
                                                          std::filesystem::path outputPath) override;

private:
    std::string GetCompleteUrl(std::string_view url) const;

    std::string endpoint;
    std::shared_ptr<HttpHeaders> headers = std::make_shared<HttpHeaders>();
};

}  // namespace Inkvale
