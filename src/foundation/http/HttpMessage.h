#pragma once

#include "engine/base/Future.h"
#include "engine/base/OrderedMap.h"
#include "foundation/http/WebTransfer.h"

namespace Inkvale {

/// The address, parameters and headers of a request, and the sending that all kinds share.
class HttpMessage {
public:
    /// `clientHeaders` stay shared with the client: a header set here goes out with its later requests too.
    HttpMessage(std::string url, std::shared_ptr<HttpHeaders> clientHeaders)
        : url(std::move(url)), headers(std::move(clientHeaders)) {}

    const std::string& Url() const { return url; }
    std::optional<std::string> GetHeader(std::string_view key) const;
    std::optional<std::string> GetParameter(std::string_view key) const;
    /// The address with the parameters, percent-encoded.
    std::string BuildUrl() const;

    /// Starts the transfer and looks at it every 100 ms. A cancellation aborts it.
    static Future<WebResult> Transfer(WebRequest request, CancellationToken token = {});

protected:
    void StoreHeader(std::string_view key, std::string value);
    void StoreParameter(std::string_view key, std::string value);
    void StoreEntityTag(std::string_view eTag);

    WebRequest BuildRequest() const;
    /// As Transfer, and logs a network error and takes the quotes off the entity tag.
    static Future<WebResult> Send(WebRequest request, CancellationToken token);

private:
    std::string url;
    std::shared_ptr<HttpHeaders> headers;
    /// Apart from the others, since it speaks of this one resource.
    std::optional<std::string> ifNoneMatch;
    OrderedMap<std::string, std::string> parameters;
};

}  // namespace Inkvale
