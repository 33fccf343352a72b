#pragma once

#include "core/services/IApplicationVersion.h"

namespace Inkvale {

/// Stores the running version when it is built, and announces it if another was stored.
class ApplicationVersionService final : public Object, public IApplicationVersion {
public:
    ApplicationVersionService();
};

}  // namespace Inkvale
