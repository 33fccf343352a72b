/*
 * Turns the stored address, parameters and headers into a WebRequest and sends it. BuildRequest
 * assembles a fresh one from the client's shared headers and this request's own entity tag. Send
 * hands it to Transfer, which polls a WebTransfer until its worker is done, and then tidies the
 * result.
 */
#include "foundation/http/HttpMessage.h"

#include "engine/base/Log.h"
#include "foundation/text/StringExtension.h"

namespace Inkvale {

namespace {

constexpr std::string_view IfNoneMatch = "If-None-Match";
constexpr int PollMilliseconds = 100;

std::string_view RequireKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("key");
    return key;
}

// The size check keeps a lone quote from counting as both ends, which would make the size - 2 in
// Send wrap around.
bool IsQuoted(std::string_view text) {
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
}

}  // namespace

// Reads the headers as they would be sent, so it also finds an If-None-Match, which is not among
// the shared ones.
std::optional<std::string> HttpMessage::GetHeader(std::string_view key) const {
    return BuildRequest().headers.Get(RequireKey(key));
}

std::optional<std::string> HttpMessage::GetParameter(std::string_view key) const {
    const std::string* value = parameters.Find(RequireKey(key));
    return value ? std::optional(*value) : std::nullopt;
}

// Parameters go in before the fragment: "/a?x=1#top" with y=2 becomes "/a?x=1&y=2#top". Without a
// '#', min turns npos into the whole length and the fragment is empty.
std::string HttpMessage::BuildUrl() const {
    const std::size_t fragment = std::min(url.find('#'), url.size());
    std::string built = url.substr(0, fragment);
    for (const auto& [key, value] : parameters) {
        built += built.find('?') == std::string::npos ? '?' : '&';
        built += WebTransfer::Escape(key) + "=" + WebTransfer::Escape(value);
    }
    return built + url.substr(fragment);
}

Future<WebResult> HttpMessage::Transfer(WebRequest request, CancellationToken token) {
    // Checked first, because constructing the WebTransfer already starts the exchange.
    if (token.stop_requested()) throw OperationCanceledException();
    WebTransfer transfer(std::move(request));
    while (!transfer.IsDone()) co_await Delay(PollMilliseconds, token);
    co_return transfer.TakeResult();
}

void HttpMessage::StoreHeader(std::string_view key, std::string value) {
    if (StringExtension::EqualsIgnoringCase(key, IfNoneMatch)) {
        ifNoneMatch = std::move(value);
    } else {
        headers->Set(RequireKey(key), std::move(value));
    }
}

void HttpMessage::StoreParameter(std::string_view key, std::string value) {
    parameters[std::string(RequireKey(key))] = std::move(value);
}

// Send takes the quotes off a strong tag, so one that comes from a response gets them back here:
// abc becomes "abc", and "abc" stays as it is.
void HttpMessage::StoreEntityTag(std::string_view eTag) {
    // A weak tag, W/"...", keeps its quotes all the way.
    ifNoneMatch = IsQuoted(eTag) || eTag.starts_with("W/\"") ? std::string(eTag) : fmt::format("\"{}\"", eTag);
}

WebRequest HttpMessage::BuildRequest() const {
    WebRequest request{.url = BuildUrl(), .headers = *headers};
    if (ifNoneMatch) request.headers.Set(IfNoneMatch, *ifNoneMatch);
    return request;
}

Future<WebResult> HttpMessage::Send(WebRequest request, CancellationToken token) {
    WebResult result = co_await Transfer(std::move(request), std::move(token));
    if (result.responseCode == WebResult::NoResponse) Log::Error("Network exception");
    if (const auto tag = result.headers.Get("ETag"); tag && IsQuoted(*tag))
        result.headers.Set("ETag", tag->substr(1, tag->size() - 2));
    co_return result;
}

}  // namespace Inkvale
