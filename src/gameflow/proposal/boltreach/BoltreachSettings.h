#pragma once

#include "engine/assets/Asset.h"

namespace Inkvale {

/// What the levels of the aiming modes pay.
class BoltreachSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    /// Coins, outside boss levels.
    float currencyForKilledEnemy = 0.0f;
};

}  // namespace Inkvale
