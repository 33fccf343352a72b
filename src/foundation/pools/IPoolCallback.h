#pragma once

namespace Inkvale {

/// Something that a pool hands out, and that knows whether it is back in the pool.
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    virtual bool InPool() const = 0;
};

/// A pooled component that hears when it is handed out, which is while it is still inactive, and when it is taken back.
class IPoolCallback : public IPoolableObject {
public:
    virtual void OnPop() = 0;
    virtual void OnPush() = 0;
};

}  // namespace Inkvale
