#pragma once

#include <string>

#include "engine/base/Event.h"

namespace Inkvale {

/// Notices that the game has been updated since it last ran.
class IApplicationVersion {
public:
    virtual ~IApplicationVersion() = default;

    Event<const std::string&> OnApplicationVersionChanged;
};

}  // namespace Inkvale
