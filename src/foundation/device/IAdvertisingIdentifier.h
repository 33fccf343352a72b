#pragma once

#include <string>

#include "engine/base/Future.h"

namespace Inkvale {

/// The identifier by which advertisers know the device; all zeros where there is none.
class IAdvertisingIdentifier {
public:
    virtual ~IAdvertisingIdentifier() = default;

    virtual void GetAdvertisingIdentifier(Callback<std::string> callback, bool shouldResetCachedId = false) = 0;
    /// Looks for the answer every `delay` milliseconds.
    virtual Future<std::string> GetAdvertisingIdentifierAsync(int delay = 100, bool shouldResetCachedId = false) = 0;
};

}  // namespace Inkvale
