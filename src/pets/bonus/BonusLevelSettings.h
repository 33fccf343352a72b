#pragma once

#include "engine/assets/Asset.h"

namespace Inkvale {

/// The tuning of the bonus level.
class BonusLevelSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    /// Seconds from collecting a crate until the HUD begins to count, and how long it counts.
    float delayBeforeCurrencyUpdate = 0.0f;
    float currencyUpdateDuration = 0.0f;
};

}  // namespace Inkvale
