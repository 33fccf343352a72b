/*
 * Prints log lines to stderr and passes each one to the registered listeners. One mutex covers the
 * printing, the listeners' calls and their registration, so lines from several threads never
 * interleave.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace Inkvale {
namespace {

struct LogState {
    // Recursive because listeners run under the lock, and one that logs enters `Write` again on
    // the same thread.
    std::recursive_mutex mutex;
    std::vector<const LogListener::Function*> listeners;
    LogLevel printLevel = LogLevel::Debug;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    static constexpr std::array prefixes{"debug", "info", "warning", "error", "fault"};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (level >= state.printLevel) {
        std::fputs(fmt::format("{}: {}\n", prefixes[static_cast<std::size_t>(level)], text).c_str(), stderr);
    }
    for (const LogListener::Function* listener : state.listeners) (*listener)(level, text);
}

void Log::SetPrintLevel(LogLevel level) {
    const std::scoped_lock lock(State().mutex);
    State().printLevel = level;
}

void Log::CurrentException() {
    try {
        // Rethrows to learn the type, so this may be called only while an exception is being
        // handled; otherwise the program terminates.
        throw;
    } catch (const std::exception& error) {
        Fault("Exception out of a callback: {}", error.what());
    } catch (...) {
        Fault("Exception out of a callback");
    }
}

LogListener::LogListener(Function function) : function(std::move(function)) {
    const std::scoped_lock lock(State().mutex);
    State().listeners.push_back(&this->function);
}

LogListener::~LogListener() {
    // Waits for a line being delivered on another thread, so `function` is not destroyed during a
    // call.
    const std::scoped_lock lock(State().mutex);
    std::erase(State().listeners, &function);
}

}  // namespace Inkvale
