#pragma once

namespace Inkvale {

/// A level object ends play.
class IFinishGame {
public:
    virtual ~IFinishGame() = default;
    virtual void FinishGame() = 0;
};

}  // namespace Inkvale
