#pragma once

#include <vector>

#include "core/vibration/IngameVibrationType.h"
#include "engine/assets/Asset.h"
#include "platform/IHaptics.h"

namespace Inkvale {

/// Which haptic preset each moment of the game plays, and how long each preset rests afterwards.
class VibrationSettings final : public Asset {
public:
    struct CooldownData {
        void Fields(FieldVisitor& visit);

        HapticTypes type = HapticTypes::None;
        float cooldown = 0.0f;
    };
    struct TypeData {
        void Fields(FieldVisitor& visit);

        IngameVibrationType ingameType = IngameVibrationType::None;
        HapticTypes vibrationType = HapticTypes::None;
    };

    void Fields(FieldVisitor& visit) override;

    /// A missing row is logged, and gives Selection or no cooldown.
    HapticTypes FindVibrationType(IngameVibrationType type) const;
    float FindCooldown(HapticTypes type) const;

private:
    std::vector<CooldownData> cooldownData;
    std::vector<TypeData> typeData;
};

}  // namespace Inkvale
