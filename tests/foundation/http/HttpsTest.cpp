/*
 * Checks which server certificates the HTTP client accepts, using real TLS handshakes on loopback.
 * Each TlsLoopbackServer answers on a thread of its own while the test's thread runs frames until
 * the transfer is done. The openssl tool makes the certificates afresh in a temporary folder, and
 * each is self-signed, so the same file serves as the server's certificate and as the authority to
 * trust. The trusted authorities are set through a static call, so they must be chosen before a
 * fetch and put back after the test.
 */
#include <csignal>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/http/EngineHttpClient.h"
#include "foundation/http/HttpFixture.h"
#include "platform/desktop/TemporaryFolder.h"
#include "support/LoopbackServer.h"

namespace Inkvale {
namespace {

// Free is a template argument and the lambda captures nothing, so the deleter carries no state and
// a Handle is built from the pointer alone.
template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// A server on a free loopback port that answers each request with "secret" over TLS, under the certificate given.
class TlsLoopbackServer {
public:
    TlsLoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
        : context(SSL_CTX_new(TLS_server_method())), listener(socket(AF_INET, SOCK_STREAM, 0)) {
        if (SSL_CTX_use_certificate_chain_file(context.get(), certificate.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1) {
            throw std::runtime_error("Cannot load the server's certificate");
        }
        port = ListenOnLoopback(listener);
        // A client that refuses the certificate hangs up during the handshake, which the server still writes to.
        std::signal(SIGPIPE, SIG_IGN);
        // The thread starts last because Serve uses the context and the listening socket from its
        // first moment.
        thread = std::thread(&TlsLoopbackServer::Serve, this);
    }

    ~TlsLoopbackServer() {
        // Shutting the listener down makes the blocked accept fail, which ends the loop in Serve.
        // The socket is closed only after the join, so that its descriptor cannot be reused while
        // the thread still accepts on it.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string Url() const { return fmt::format("https://127.0.0.1:{}/page", port); }
    /// Requests received. A client checks the host's name only after the handshake, so that may complete.
    int Served() const { return served; }

private:
    void Serve() {
        // The close stands in the loop's step, so that each continue below also closes its
        // connection.
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
            // A client that stays silent for ten seconds makes the read fail, so it cannot hold up
            // the join in the destructor for good.
            const timeval patience{.tv_sec = 10};
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            const Handle<SSL, SSL_free> session(SSL_new(context.get()));
            SSL_set_fd(session.get(), connection);
            if (SSL_accept(session.get()) != 1) {
                // The error queue belongs to the thread, so entries of a failed handshake would
                // otherwise carry over to the next connection.
                ERR_clear_error();
                continue;
            }
            std::string request;
            char buffer[4096];
            // The blank line that ends the headers may arrive split over two reads, so the search
            // covers all that was received so far.
            for (int size; request.find("\r\n\r\n") == std::string::npos &&
                           (size = SSL_read(session.get(), buffer, sizeof buffer)) > 0;) {
                request.append(buffer, size);
            }
            // A client that hangs up after the handshake without asking for anything is not
            // counted.
            if (request.empty()) continue;
            ++served;
            constexpr std::string_view Answer =
                "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 6\r\n\r\nsecret";
            SSL_write(session.get(), Answer.data(), static_cast<int>(Answer.size()));
            SSL_shutdown(session.get());
        }
    }

    Handle<SSL_CTX, SSL_CTX_free> context;
    int listener = -1;
    int port = 0;
    // Written by the server's thread and read by the test's, hence atomic.
    std::atomic<int> served = 0;
    std::thread thread;
};

class HttpsTest : public HttpFixture {
protected:
    ~HttpsTest() override { WebTransfer::UseCertificateAuthorities({}); }

    /// A self-signed certificate for the names given, made by the openssl tool; its key lies beside it.
    std::filesystem::path MakeCertificate(const std::string& name, const std::string& subjectAltName) const {
        const std::filesystem::path certificate = folder.Path() / (name + ".pem");
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN={0} "
            "-addext subjectAltName={1} -keyout '{2}.key' -out '{2}' >/dev/null 2>&1",
            name, subjectAltName, certificate.string());
        // The tool's own output is discarded, so the exit status is the one sign of failure.
        if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make " + name);
        return certificate;
    }

    // A refused transfer completes its future too: it gives the code -1 and an empty body instead
    // of throwing.
    int Fetch(const TlsLoopbackServer& tls, std::string* body = nullptr) {
        const HttpGetResponse response = Await(EngineHttpClient().Get(tls.Url())->SendAsync());
        if (body) *body = response.body;
        return response.responseCode;
    }

    const TemporaryFolder folder;
};

TEST_F(HttpsTest, OnlyACertificateThatChainsToATrustedAuthorityAndNamesTheHostIsAccepted) {
    const std::filesystem::path loopback = MakeCertificate("loopback", "IP:127.0.0.1");
    const std::filesystem::path stranger = MakeCertificate("stranger", "IP:127.0.0.1");
    const std::filesystem::path elsewhere = MakeCertificate("elsewhere", "DNS:elsewhere.invalid");
    TlsLoopbackServer server(loopback, loopback.string() + ".key");
    TlsLoopbackServer misnamed(elsewhere, elsewhere.string() + ".key");

    WebTransfer::UseCertificateAuthorities(loopback);
    std::string body;
    EXPECT_EQ(Fetch(server, &body), 200);
    EXPECT_EQ(body, "secret");

    const struct {
        std::filesystem::path trusted;
        const TlsLoopbackServer& server;
        const char* why;
    } refused[] = {
        {{}, server, "the system's authorities never signed it"},
        {stranger, server, "another authority is trusted"},
        {elsewhere, misnamed, "trusted, but for another host"},
    };
    for (const auto& [trusted, tls, why] : refused) {
        WebTransfer::UseCertificateAuthorities(trusted);
        EXPECT_EQ(Fetch(tls, &body), -1) << why;
        EXPECT_EQ(body, "") << why;
    }
    // The one request is the accepted fetch at the start. The two refusals by this server add
    // nothing, since the client gave up before it sent a request.
    EXPECT_EQ(server.Served(), 1);
    EXPECT_EQ(misnamed.Served(), 0);
    EXPECT_EQ(TimesLogged("Network exception"), 3);
}

}  // namespace
}  // namespace Inkvale
