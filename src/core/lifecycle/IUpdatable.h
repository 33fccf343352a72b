#pragma once

namespace Inkvale {

/// Work that its owner asks for once a frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void CustomUpdate(float deltaTime) = 0;
};

}  // namespace Inkvale
