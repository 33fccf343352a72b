#pragma once

#include "foundation/analytics/backend/FirebaseModules.h"

namespace Inkvale {

/// Has the SDK check what it depends on, before any other module starts.
class FirebaseInitializationImplementation final : public IFirebaseInitialization {
public:
    int InitializationPriority() const override { return 100; }
    Future<> Initialize(const PnFirebaseSettings* settings) override;
};

}  // namespace Inkvale
