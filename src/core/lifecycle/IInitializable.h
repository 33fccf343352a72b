#pragma once

namespace Inkvale {

/// Set-up after construction: where handlers are subscribed.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Inkvale
