#pragma once

namespace Inkvale {

/// A controller that has something to undo before a new stroke.
class IInitialStateReturn {
public:
    virtual ~IInitialStateReturn() = default;
    virtual void ReturnToInitialState() = 0;
};

}  // namespace Inkvale
