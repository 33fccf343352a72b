#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Inkvale {

/// Shows what is below its object only inside the shape of the object's graphic. Touches are limited to its rectangle.
class Mask final : public UiBehaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    bool showsGraphic = true;
};

}  // namespace Inkvale
