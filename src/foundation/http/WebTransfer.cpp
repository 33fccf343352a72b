/*
 * Runs one HTTP exchange through libcurl on a worker thread. The constructor validates the
 * request, prepares an Exchange and starts the worker, whose Run drives the transfer while
 * callbacks gather headers and body. Once isDone is set, TakeResult gives the caller the answer
 * and moves a finished download into place. The libcurl functions are looked up at run time, and
 * the choice of certificate authorities is shared by all transfers behind a mutex.
 */
#include "foundation/http/WebTransfer.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "foundation/text/StringExtension.h"

namespace Inkvale {
namespace {

// 64 MiB. It bounds only bodies kept in memory; a download to a file is not counted against it.
constexpr std::size_t MaxBodyInMemory = 64 << 20;
constexpr long MaxRedirects = 10;
// Set for the first address and for redirects alike, so that a redirect to file:, say, fails.
constexpr const char* Schemes = "http,https";

/// libcurl, loaded when the first transfer starts: the game seldom makes one, and the library with its TLS and
/// everything that they load take some 4 MiB of memory in every process that links them.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;

    /// Raises when the library is not installed. Once loaded, it stays.
    static const Curl& Get() {
        // Initialised once even if threads race here. If Load throws, the static stays
        // uninitialised and the next call tries again.
        static const Curl loaded = Load();
        return loaded;
    }

private:
    static Curl Load() {
        // RTLD_NOW resolves the library's symbols at once, so a broken installation shows here and
        // not in the middle of a transfer.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) throw std::runtime_error(fmt::format("The HTTP library cannot be loaded: {}", dlerror()));
        Curl curl{};
        // The function type comes from the member, but nothing checks that the name belongs to it.
        // Each pair below must be kept in step by hand.
        const auto find = [library]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            if (!function) throw std::runtime_error(fmt::format("The HTTP library has no {}", name));
        };
        find(curl.global_init, "curl_global_init");
        find(curl.easy_init, "curl_easy_init");
        find(curl.easy_setopt, "curl_easy_setopt");
        find(curl.easy_getinfo, "curl_easy_getinfo");
        find(curl.easy_strerror, "curl_easy_strerror");
        find(curl.easy_cleanup, "curl_easy_cleanup");
        find(curl.multi_init, "curl_multi_init");
        find(curl.multi_add_handle, "curl_multi_add_handle");
        find(curl.multi_remove_handle, "curl_multi_remove_handle");
        find(curl.multi_perform, "curl_multi_perform");
        find(curl.multi_poll, "curl_multi_poll");
        find(curl.multi_wakeup, "curl_multi_wakeup");
        find(curl.multi_info_read, "curl_multi_info_read");
        find(curl.multi_cleanup, "curl_multi_cleanup");
        find(curl.slist_append, "curl_slist_append");
        find(curl.slist_free_all, "curl_slist_free_all");
        return curl;
    }
};

// Free is a pointer to a member of Curl, so the deleter holds no state and calls through the
// loaded table.
template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { (Curl::Get().*Free)(handle); })>;

// Plain ranges, unlike isalnum, do not depend on the locale and take any char value, negative ones
// too.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// Lets through visible ASCII except the colon. Bytes above 127 fail one of the two bounds, whether
// char is signed or not.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c < 127 && c != ':'; });
}

void Validate(const WebRequest& request) {
    const auto hasScheme = [&](std::string_view scheme) {
        return StringExtension::EqualsIgnoringCase(std::string_view(request.url).substr(0, scheme.size()), scheme);
    };
    if (!hasScheme("http://") && !hasScheme("https://")) throw std::invalid_argument("Only http and https are allowed");
    if (!IsToken(request.method)) throw std::invalid_argument("Malformed HTTP method");
    for (const auto& [name, value] : request.headers) {
        // The length 3 is needed because the literal would otherwise end at its NUL. A CR or LF in
        // a value would begin another header line, and a NUL would cut the C string given to
        // libcurl.
        if (!IsToken(name) || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            throw std::invalid_argument("Malformed HTTP header");
        }
    }
}

struct Authorities {
    std::mutex mutex;
    std::filesystem::path bundle;
};

Authorities& TrustedAuthorities() {
    static Authorities authorities;
    return authorities;
}

// Returns a copy made under the lock, so the caller's path stays whole if another thread sets a
// new bundle.
std::filesystem::path AuthorityBundle() {
    Authorities& authorities = TrustedAuthorities();
    const std::scoped_lock lock(authorities.mutex);
    return authorities.bundle;
}

/// Numbered, so that two downloads to one path do not write into each other.
std::filesystem::path ScratchSiblingOf(const std::filesystem::path& file) {
    // a.bin gives a.bin.1.part, then a.bin.2.part. The numbers are distinct within this process
    // only. Staying in the target's directory lets the later rename work within one file system.
    static std::atomic<unsigned> serial = 0;
    return fmt::format("{}.{}.part", file.string(), ++serial);
}

}  // namespace

/// The libcurl side. Run has it to itself; the main thread touches it only before and after.
class WebTransfer::Exchange {
public:
    explicit Exchange(WebRequest wanted) : request(std::move(wanted)) {
        // Runs once per process. Its result is kept, so a failure here makes each later Exchange
        // throw as well.
        static const CURLcode started = curl.global_init(CURL_GLOBAL_DEFAULT);
        easy.reset(curl.easy_init());
        multi.reset(curl.multi_init());
        if (started != CURLE_OK || !easy || !multi) throw std::runtime_error("The HTTP library did not start");
        Configure();
        // Comes last, since a constructor that throws runs no destructor, and a scratch file
        // opened earlier would be left behind.
        if (!request.outputFile.empty()) OpenScratch();
    }

    // Clears up after an aborted, failed or non-2xx download. After a successful one the file has
    // been renamed, so there is nothing to remove.
    ~Exchange() {
        std::error_code ignored;
        if (!scratchPath.empty()) std::filesystem::remove(scratchPath, ignored);
    }

    void Run(const std::stop_token& stop) {
        // The poll below may sleep for a second; the wakeup ends it at once when a stop is
        // requested from another thread.
        const std::stop_callback wake(stop, [&] { curl.multi_wakeup(multi.get()); });
        curl.multi_add_handle(multi.get(), easy.get());
        int running = 1;
        while (!stop.stop_requested() && curl.multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            curl.multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        }
        int remaining = 0;
        // There is a message only if the transfer came to an end; after a stop, outcome keeps its
        // initial value. It must be read before the handle is removed, which discards it.
        if (const CURLMsg* done = curl.multi_info_read(multi.get(), &remaining)) outcome = done->data.result;
        curl.multi_remove_handle(multi.get(), easy.get());
    }

    WebResult TakeResult() {
        // Naming only the error leaves responseCode at NoResponse and drops any headers and body
        // received so far.
        if (outcome != CURLE_OK) return {.error = curl.easy_strerror(outcome)};
        // libcurl takes a connection that closes inside the header for the end of an answer without a body.
        if (!hasWholeHeader) return {.error = curl.easy_strerror(CURLE_PARTIAL_FILE)};
        // Must be a long: libcurl writes through the pointer without knowing its type.
        long code = 0;
        curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
        result.responseCode = static_cast<int>(code);
        // With 304 or 404 the scratch file stays for the destructor to delete. The body of such an
        // answer went there too, so result.body is empty.
        if (!scratchPath.empty() && code >= 200 && code < 300) {
            // Closing flushes what is still buffered, so a full disk may show only now. The check
            // has to come before the rename replaces the old file.
            scratch.close();
            if (!scratch) return {.error = curl.easy_strerror(CURLE_WRITE_ERROR)};
            std::filesystem::rename(scratchPath, request.outputFile);
        }
        // A member is not moved by a plain return. The result is spent afterwards, so it can be
        // taken only once.
        return std::move(result);
    }

private:
    void Configure() {
        // The function is variadic and reads each value by the option's type, so numbers must be
        // passed as long or curl_off_t, never as a plain int.
        const auto set = [this](CURLoption option, auto value) { curl.easy_setopt(easy.get(), option, value); };
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, Schemes);
        set(CURLOPT_REDIR_PROTOCOLS_STR, Schemes);
        // libcurl itself holds "Authorization" back from any host but the first.
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Clearing CAPATH keeps a default certificate directory from being accepted beside the
        // chosen bundle.
        if (const std::filesystem::path bundle = AuthorityBundle(); !bundle.empty()) {
            set(CURLOPT_CAINFO, bundle.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.TotalMilliseconds()));
        set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        set(CURLOPT_HEADERDATA, this);

        // libcurl does not copy POSTFIELDS, so the body has to stay in request until the transfer
        // ends. The explicit size allows NUL bytes in it, and a POST without a body sends zero
        // bytes.
        if (request.method == "POST" || request.body) {
            set(CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body ? request.body->size() : 0));
        }
        // Changes only the method word: a PUT with a body still sends the fields set above.
        if (request.method != "GET" && request.method != "POST") set(CURLOPT_CUSTOMREQUEST, request.method.c_str());

        for (const auto& [name, value] : request.headers) {
            // To libcurl "Name:" means "leave it out", and "Name;" an empty value.
            const std::string line = value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value);
            // Appending returns the head of the same list. Ownership is released first, so that
            // reset does not free the lines just extended.
            headerLines.reset(curl.slist_append(headerLines.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, headerLines.get());
    }

    void OpenScratch() {
        // A bare name such as a.bin has no parent, and an empty path is not a directory that can
        // be created.
        if (request.outputFile.has_parent_path()) std::filesystem::create_directories(request.outputFile.parent_path());
        scratchPath = ScratchSiblingOf(request.outputFile);
        scratch.open(scratchPath, std::ios::binary);
        if (!scratch) throw std::runtime_error(fmt::format("Cannot write beside {}", request.outputFile.string()));
    }

    /// Returning less than was offered ends the transfer with an error.
    static std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, void* owner) {
        // libcurl passes an item size of 1 in the unnamed parameter, so size is the number of
        // bytes.
        auto& self = *static_cast<Exchange*>(owner);
        if (self.scratch.is_open()) return self.scratch.write(data, static_cast<std::streamsize>(size)) ? size : 0;
        if (self.result.body.size() + size > MaxBodyInMemory) return 0;
        self.result.body.append(data, size);
        return size;
    }

    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* owner) {
        constexpr std::size_t MaxHeaderBytes = 256 << 10;
        auto& self = *static_cast<Exchange*>(owner);
        // Counts across all header blocks, redirects included, so a long chain of answers shares
        // the one limit of 256 KiB.
        self.headerBytes += size;
        if (self.headerBytes > MaxHeaderBytes) return 0;

        const std::string_view line(data, size);
        // Each redirect and interim answer starts a new block; only the last one counts.
        if (line.starts_with("HTTP/")) {
            self.result.headers = {};
            self.hasWholeHeader = false;
        } else if (line == "\r\n" || line == "\n") {
            self.hasWholeHeader = true;
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon, so a value like 12:30 keeps its own. Set replaces, so of
            // repeated fields the last one stays.
            self.result.headers.Set(line.substr(0, colon), std::string(StringExtension::Trim(line.substr(colon + 1))));
        }
        return size;
    }

    const Curl& curl = Curl::Get();
    WebRequest request;
    WebResult result;
    // Stands until Run reads a verdict, so a transfer that is stopped early reports an error and
    // not success.
    CURLcode outcome = CURLE_ABORTED_BY_CALLBACK;
    std::size_t headerBytes = 0;
    bool hasWholeHeader = false;
    std::filesystem::path scratchPath;
    std::ofstream scratch;
    // Members go in reverse order: the easy handle first, then the multi handle, and only then the
    // header lines and the request that the easy handle points to.
    Handle<curl_slist, &Curl::slist_free_all> headerLines;
    Handle<CURLM, &Curl::multi_cleanup> multi;
    Handle<CURL, &Curl::easy_cleanup> easy;
};

WebTransfer::WebTransfer(WebRequest request) {
    // Validation and setup run on the caller's thread, so their exceptions reach the caller before
    // a worker exists.
    Validate(request);
    exchange = std::make_unique<Exchange>(std::move(request));
    // The worker is the last member, so it is joined before anything it uses goes away.
    worker = std::jthread([this](const std::stop_token& stop) {
        exchange->Run(stop);
        // Set after Run has finished with the Exchange. The atomic store makes what Run wrote
        // visible to a thread that reads true.
        isDone = true;
    });
}

// Defined here because the unique_ptr needs the complete Exchange to delete it. The jthread
// requests a stop and joins, which ends Run early.
WebTransfer::~WebTransfer() = default;

WebResult WebTransfer::TakeResult() {
    return exchange->TakeResult();
}

// The bundle is read while an Exchange is configured, so transfers that already exist keep the one
// they started with.
void WebTransfer::UseCertificateAuthorities(std::filesystem::path bundle) {
    Authorities& authorities = TrustedAuthorities();
    const std::scoped_lock lock(authorities.mutex);
    authorities.bundle = std::move(bundle);
}

// Works byte by byte: a space becomes %20, and é in UTF-8 becomes %C3%A9. A '%' becomes %25, so
// text that is already encoded would be encoded twice.
std::string WebTransfer::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace Inkvale
