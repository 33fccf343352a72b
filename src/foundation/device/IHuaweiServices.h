#pragma once

#include <string>

namespace Inkvale {

/// What a build for that store registers among the Services.
class IHuaweiServices {
public:
    virtual ~IHuaweiServices() = default;

    /// Empty when there is none.
    virtual std::string GetAdvertisingIdentifier() = 0;
};

}  // namespace Inkvale
