#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "foundation/data/AdActionResultType.h"
#include "foundation/data/AdModule.h"

namespace Inkvale {

/// The one service through which ads are asked for, by kind and placement.
class IAdvertisingManager {
public:
    virtual ~IAdvertisingManager() = default;

    /// Answers inside the call when no ad can be shown.
    virtual void TryShowAdByModule(AdModule module, std::string_view placement,
                                   Callback<AdActionResultType> callback = nullptr) = 0;
    /// False while a full-screen ad is up.
    virtual bool IsAdModuleByPlacementAvailable(AdModule module, std::string_view placement) = 0;
};

}  // namespace Inkvale
