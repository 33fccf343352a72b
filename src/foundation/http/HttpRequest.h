#pragma once

#include "foundation/http/HttpMessage.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/http/IHttpOperation.h"

namespace Inkvale {

/// A request that is built by chained calls: `client.Get("/scores")->SetParameter("top", 10)->SendAsync()`.
/// A value of none is ignored; an empty key throws std::invalid_argument.
template <class Self, class Response>
class HttpRequest : public IHttpOperation<Response>, public HttpMessage {
public:
    using HttpMessage::HttpMessage;

    std::shared_ptr<Self> SetHeader(std::string_view key, std::optional<std::string> value) {
        if (value) StoreHeader(key, std::move(*value));
        return Chained();
    }

    std::shared_ptr<Self> SetParameter(std::string_view key, std::optional<std::string> value) {
        if (value) StoreParameter(key, std::move(*value));
        return Chained();
    }
    std::shared_ptr<Self> SetParameter(std::string_view key, int value) {
        return SetParameter(key, std::to_string(value));
    }

    /// Asks for 304 if the resource still has this tag. It holds for this request alone.
    std::shared_ptr<Self> IfNonMatch(const std::optional<std::string>& eTag) {
        if (eTag) StoreEntityTag(*eTag);
        return Chained();
    }

    /// States that the request goes out with its client's "Authorization", as all do that share its headers.
    std::shared_ptr<Self> UseAuthorizationHeader() { return SetHeader("Authorization", GetHeader("Authorization")); }

private:
    std::shared_ptr<Self> Chained() { return Share(static_cast<Self*>(this)); }
};

class HttpGetRequest final : public HttpRequest<HttpGetRequest, HttpGetResponse> {
public:
    using HttpRequest::HttpRequest;
    Future<HttpGetResponse> SendAsync(CancellationToken token = {}) override;
};

/// Sent as JSON unless it has a "Content-Type".
class HttpPostRequest final : public HttpRequest<HttpPostRequest, HttpPostResponse> {
public:
    using HttpRequest::HttpRequest;
    Future<HttpPostResponse> SendAsync(CancellationToken token = {}) override;

    std::string postData;
};

/// Only a complete 2xx answer replaces the file; whatever else happens, the caller's copy stays.
class HttpDownloadFileRequest final : public HttpRequest<HttpDownloadFileRequest, HttpDownloadFileResponse> {
public:
    using HttpRequest::HttpRequest;
    Future<HttpDownloadFileResponse> SendAsync(CancellationToken token = {}) override;

    std::filesystem::path outputPath;
};

}  // namespace Inkvale
