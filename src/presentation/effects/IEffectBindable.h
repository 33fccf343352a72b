#pragma once

namespace Inkvale {

class EffectHandler;

/// Watches effects that are out, to return them to their pool when their time has come.
class IEffectBindable {
public:
    virtual ~IEffectBindable() = default;
    virtual void BindComponent(EffectHandler* effect) = 0;
};

}  // namespace Inkvale
