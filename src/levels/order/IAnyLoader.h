#pragma once

namespace Inkvale {

/// Builds a T on request and keeps it.
template <class T>
class IAnyLoader {
public:
    virtual ~IAnyLoader() = default;
    virtual bool IsLoaded() const = 0;
    virtual const T& LoadedObject() const = 0;
    virtual void Load() = 0;
};

}  // namespace Inkvale
