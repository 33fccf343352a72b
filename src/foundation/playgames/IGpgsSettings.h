#pragma once

#include <string>

namespace Inkvale {

/// How the game is registered with Play Games.
class IGpgsSettings {
public:
    virtual ~IGpgsSettings() = default;

    virtual bool IsGpgsEnabled() const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string WebClientId() const = 0;
};

}  // namespace Inkvale
