/*
 * Runs a small HTTP server on its own thread. The test queues answers; the thread accepts one
 * connection at a time, stores the request and sends the oldest answer. The mutex guards both
 * lists, which the two threads share. An answer has to be queued before its request has been read,
 * or that connection gets none.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Inkvale {
namespace {

// Whole means that the blank line has come and, if the head names a length, that many bytes after
// it. Without the field `find` gives `npos`, which is greater than `headEnd`, so the head alone is
// enough.
bool IsWholeRequest(const std::string& text) {
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    constexpr std::string_view Length = "Content-Length: ";
    const std::size_t field = text.find(Length);
    return field > headEnd || text.size() >= headEnd + 4 + std::stoul(text.substr(field + Length.size()));
}

std::string ReadRequest(int connection) {
    std::string text;
    char buffer[4096];
    // A request can arrive in pieces. An error or the peer's close also ends the loop, and then
    // the text may be incomplete.
    for (ssize_t size; !IsWholeRequest(text) && (size = read(connection, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, size);
    }
    return text;
}

}  // namespace

int ListenOnLoopback(int listener) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const raw = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address leaves the port at 0, so the system picks a free one and `getsockname` reports
    // it.
    if (bind(listener, raw, size) != 0 || listen(listener, 8) != 0 || getsockname(listener, raw, &size) != 0) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    return ntohs(address.sin_port);
}

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy of the developer's machine must not come between the test and its server.
    setenv("no_proxy", "*", 1);
    port = ListenOnLoopback(listener);
    thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // The shutdown makes the blocked `accept` fail, which ends the loop. The descriptor is closed
    // only after the join, because the thread uses it until then.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void LoopbackServer::Answer(int code, std::string_view body, std::string_view headerLines) {
    AnswerRaw(fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", code,
                          body.size(), headerLines, body));
}

void LoopbackServer::AnswerRaw(std::string bytes) {
    const std::scoped_lock lock(mutex);
    answers.push_back(std::move(bytes));
}

std::vector<std::string> LoopbackServer::Requests() {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::Serve() {
    std::vector<int> held;
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        std::string request = ReadRequest(connection);
        std::unique_lock lock(mutex);
        requests.push_back(std::move(request));
        if (answers.empty()) {
            held.push_back(connection);
            continue;
        }
        const std::string answer = std::move(answers.front());
        answers.pop_front();
        // Unlocked before sending, so that a slow client does not hold up the test's own calls.
        lock.unlock();
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : held) close(connection);
}

}  // namespace Inkvale
