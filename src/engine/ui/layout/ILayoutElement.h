#pragma once

#include "engine/ui/Axis.h"

namespace Inkvale {

/// A component whose content has a size of its own, such as a text or a layout group.
class ILayoutElement {
public:
    /// The height may depend on the rectangle's width, which is settled first. Under a layout group or a size fitter
    /// this is asked in every frame.
    virtual float PreferredLength(Axis axis) = 0;

protected:
    ~ILayoutElement() = default;
};

}  // namespace Inkvale
