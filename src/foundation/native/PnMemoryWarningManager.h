#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// Low-memory notices from native code, which on this platform sends none.
class PnMemoryWarningManager {
public:
    static void Initialize();
    static bool IsInitialized();

    static void RegisterMemoryWarning(Callback<> callback);
    /// Removes the newest equal callback.
    static void UnregisterMemoryWarning(const Callback<>& callback);

    static void MemoryWarningCallback();
};

}  // namespace Inkvale
