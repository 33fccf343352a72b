#pragma once

namespace Inkvale {

class Transform;

/// Something that coins can be pulled towards.
class ICurrencyAbsorber {
public:
    virtual ~ICurrencyAbsorber() = default;
    virtual Transform* TargetAbsorbTransform() const = 0;
};

}  // namespace Inkvale
