#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

/// Passes on the system's notice that memory is short.
class IMemoryWarning {
public:
    virtual ~IMemoryWarning() = default;

    Event<> OnApplicationMemoryWarning;
};

}  // namespace Inkvale
