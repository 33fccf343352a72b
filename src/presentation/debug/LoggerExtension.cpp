/*
 * Writes log lines marked with the sender's type name and remembers which names have occurred.
 */
#include "presentation/debug/LoggerExtension.h"

#include "engine/base/ClassWide.h"
#include "engine/base/TypeName.h"

namespace Inkvale {

namespace {

struct Loggers {
    std::set<std::string> names;
};

}  // namespace

const std::set<std::string>& LoggerExtension::LoggerNames() {
    return ClassWide<Loggers>().names;
}

void LoggerExtension::Write(LogLevel level, const std::type_info& sender, std::string_view message) {
    const std::string name = TypeName(sender);
    Inkvale::Log::Write(level, fmt::format("[{}]: {}", name, message));
    // The insertion succeeds only for a new name, so the event is raised once for each class.
    if (ClassWide<Loggers>().names.insert(name).second) UniqueLoggerNameAdded.Raise(name);
}

}  // namespace Inkvale
