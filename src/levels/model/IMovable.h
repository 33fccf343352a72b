#pragma once

namespace Inkvale {

/// Something that travels along an authored path.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void StartMoving() = 0;
    virtual void StopMoving() = 0;
};

}  // namespace Inkvale
