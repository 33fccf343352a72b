#pragma once

#include <set>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Log.h"

namespace Inkvale {

/// Logs under the name of the caller's class, by which the debug console can then filter. Main thread only.
class LoggerExtension {
public:
    static inline Event<const std::string&> UniqueLoggerNameAdded;

    static const std::set<std::string>& LoggerNames();

    static void Log(const auto& sender, std::string_view message) { Write(LogLevel::Info, typeid(sender), message); }
    static void LogWarn(const auto& sender, std::string_view message) {
        Write(LogLevel::Warning, typeid(sender), message);
    }
    static void LogError(const auto& sender, std::string_view message) {
        Write(LogLevel::Error, typeid(sender), message);
    }

private:
    static void Write(LogLevel level, const std::type_info& sender, std::string_view message);
};

}  // namespace Inkvale
