#pragma once

namespace Inkvale {

/// Work that its owner asks for once a physics step.
class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void CustomFixedUpdate(float deltaTime) = 0;
};

}  // namespace Inkvale
