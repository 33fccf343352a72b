#pragma once

namespace Inkvale {

/// Work that its owner asks for late in each frame.
class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void CustomLateUpdate(float deltaTime) = 0;
};

}  // namespace Inkvale
