#pragma once

#include "engine/base/Log.h"
#include "engine/text/Format.h"
#include "foundation/appinfo/BuildInfo.h"

namespace Inkvale {

class Object;

/// The game's diagnostics. They reach the engine's log only in debug builds; a shipped one does not even format them.
/// A context adds the path of that scene object, component or asset. Formats are composite: "No data for {0}".
class CustomDebug {
public:
    static constexpr std::string_view DEFINE_DEBUG = "DEBUG_TARGET";

    static constexpr bool Enable() { return BuildInfo::IsDebugBuild(); }
    /// For the driver and tests, which watch these lines in every preset. Call it before any thread starts.
    static void WriteInEveryBuild() { isWriting = true; }

    static void Log(const auto& message, const Object* context = nullptr) {
        if (isWriting) Write(LogLevel::Info, Format("{0}", message), context);
    }
    static void LogWarning(const auto& message, const Object* context = nullptr) {
        if (isWriting) Write(LogLevel::Warning, Format("{0}", message), context);
    }
    static void LogError(const auto& message, const Object* context = nullptr) {
        if (isWriting) Write(LogLevel::Error, Format("{0}", message), context);
    }

    static void LogFormat(std::string_view format, const auto&... args) {
        if (isWriting) Write(LogLevel::Info, Format(format, args...));
    }
    static void LogWarningFormat(std::string_view format, const auto&... args) {
        if (isWriting) Write(LogLevel::Warning, Format(format, args...));
    }
    static void LogErrorFormat(std::string_view format, const auto&... args) {
        if (isWriting) Write(LogLevel::Error, Format(format, args...));
    }

private:
    static void Write(LogLevel level, const std::string& text, const Object* context = nullptr);

    static inline bool isWriting = BuildInfo::IsDebugBuild();
};

}  // namespace Inkvale
