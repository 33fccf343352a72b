#pragma once

namespace Inkvale {

/// Tear-down: where handlers are removed.
class IDeinitializable {
public:
    virtual ~IDeinitializable() = default;
    virtual void Deinitialize() = 0;
};

}  // namespace Inkvale
