#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

/// The null test that also knows destroyed objects.
class ObjectExtension {
public:
    /// Takes a pointer, a share or a Ref.
    static bool IsNull(const auto& reference) { return reference == nullptr; }
};

}  // namespace Inkvale
