#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Inkvale {

/// Binds the stream socket to a free loopback port and listens on it; gives the port.
int ListenOnLoopback(int listener);

/// A server on a free loopback port that gives scripted raw answers, one connection each, and keeps what it was asked.
/// With no answer left it holds the connection open and says nothing.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(std::string_view path = "") const;
    void Answer(int code, std::string_view body = "", std::string_view headerLines = "");
    void AnswerRaw(std::string bytes);
    /// Each with its head and body, as received.
    std::vector<std::string> Requests();

private:
    void Serve();

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::deque<std::string> answers;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace Inkvale
