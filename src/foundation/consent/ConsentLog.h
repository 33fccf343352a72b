#pragma once

#include "engine/base/Log.h"

namespace Inkvale {

/// The consent module's lines in the engine's log, which are written in every build.
class ConsentLog {
public:
    static constexpr std::string_view Prefix = "[Tamsel User Consent Manager] ";

    static void Info(std::string_view message) { Log::Info("{}{}", Prefix, message); }
    static void Error(std::string_view message) { Log::Error("{}{}", Prefix, message); }
};

}  // namespace Inkvale
