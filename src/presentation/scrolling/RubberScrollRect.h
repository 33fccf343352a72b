#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace Inkvale {

/// The scroll view of the long lists and maps. Its edge is about five times stiffer than the usual one.
class RubberScrollRect final : public ScrollRect {
public:
    RubberScrollRect() { elasticRubberFactor = 0.1f; }
};

}  // namespace Inkvale
