#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Inkvale {

/// A fault is a defect of the game itself, such as an exception out of a callback or a missing asset. The player's
/// game goes on after one; a test or a driver script fails.
enum class LogLevel { Debug, Info, Warning, Error, Fault };

/// The engine's log. Any thread may write to it.
namespace Log {

void Write(LogLevel level, std::string_view text);
/// Lines below this level are not printed; listeners still hear them.
void SetPrintLevel(LogLevel level);
/// Logs the exception that is being handled as a fault.
void CurrentException();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Hears every log line for as long as it exists, on the thread that wrote the line.
class LogListener {
public:
    using Function = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Function function);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Function function;
};

/// Runs a callback; an exception is logged and ends only that callback.
template <class Function>
void RunGuarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace Inkvale
