#pragma once

#include "engine/base/Callback.h"
#include "foundation/ioc/IDisposable.h"

namespace Inkvale::General {

/// Something that is loaded on demand and can be let go again.
class Asset : public IDisposable {
public:
    virtual bool IsLoaded() const = 0;
    virtual void Load() const = 0;
    /// Calls back exactly once, however the load ends.
    virtual void LoadAsync(Callback<> callback) const = 0;
    /// Whether memory was released.
    virtual bool Unload() = 0;

    void Dispose() override { Unload(); }
    /// No duplicate is made.
    Asset* Copy() { return this; }
};

}  // namespace Inkvale::General
