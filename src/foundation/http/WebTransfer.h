#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/base/TimeSpan.h"
#include "foundation/http/HttpHeaders.h"

namespace Inkvale {

struct WebRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::optional<std::string> body;
    /// When set, the answer's body goes here instead of into memory. Only a complete 2xx body replaces the file.
    std::filesystem::path outputFile;
    /// Zero for none.
    TimeSpan timeout;
};

struct WebResult {
    /// The code of a request that got no answer, or only part of one.
    static constexpr int NoResponse = -1;

    int responseCode = NoResponse;
    HttpHeaders headers;
    std::string body;
    /// Why there was no answer. It never holds the address, which may carry secrets.
    std::string error;
};

/// One exchange with an http or https server, running on a thread of its own from construction on.
/// Certificates are verified and redirects followed. Destroying the transfer aborts it.
class WebTransfer {
public:
    /// Throws std::invalid_argument for another scheme, or for a method or header that would break the message.
    explicit WebTransfer(WebRequest request);
    ~WebTransfer();

    bool IsDone() const { return isDone; }
    /// Only when done. A downloaded file is put in place here, so an abandoned transfer never touches it.
    WebResult TakeResult();

    /// Percent-encodes text for use as one piece of an address.
    static std::string Escape(std::string_view text);

    /// The authorities that an https server's certificate must chain to from now on, in one PEM file; empty for the
    /// system's own. Verification itself is never switched off.
    static void UseCertificateAuthorities(std::filesystem::path bundle);

private:
    class Exchange;

    std::unique_ptr<Exchange> exchange;
    std::atomic<bool> isDone = false;
    std::jthread worker;
};

}  // namespace Inkvale
