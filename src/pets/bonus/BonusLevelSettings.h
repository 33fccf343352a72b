#pragma once

#include <string>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/enums/CurrencyType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Material;

/// The tuning of the bonus level.
class BonusLevelSettings final : public Asset {
public:
    struct DestroyFxData {
        void Fields(FieldVisitor& visit);

        CurrencyType currencyType = CurrencyType::None;
        std::string fxKey;
    };

    void Fields(FieldVisitor& visit) override;

    /// Logs a currency without a row, and gives no key.
    std::string FindCurrencyDestroyFx(CurrencyType currencyType) const;

    /// The outline of a crate that hangs still.
    float commonOutlineWidth = 0.0f;
    Ref<Material> outlineMaterial;
    Color outlineColor;
    FactorAnimation outlineThresholdAnimation;

    /// The effects of a collected crate: by its currency, or the common one for a pet.
    std::vector<DestroyFxData> destroyFxData;
    std::string commonDestroyFx;
    FactorAnimation scaleAnimation;

    float spawnYPosition = 0.0f;
    /// Seconds from a throw to its slow-down, and of the level's own time until a slowing crate would stand still.
    float decelerationDelay = 0.0f;
    float decelerationDuration = 0.0f;
    /// A pet's crate collects itself this much more than `decelerationDelay` after its slow-down began.
    float mandatoryRewardAutoCollectDelay = 0.0f;

    /// Seconds from collecting a crate until the HUD begins to count, and how long it counts.
    float delayBeforeCurrencyUpdate = 0.0f;
    float currencyUpdateDuration = 0.0f;
};

}  // namespace Inkvale
