#pragma once

#include "core/enums/CurrencyType.h"
#include "core/rewards/RewardType.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Math.h"

namespace Inkvale {

class FieldVisitor;

/// When and how a crate of a bonus level is thrown, and what it holds.
struct BonusLevelObjectData {
    void Fields(FieldVisitor& visit);

    int stageIndex = 0;
    Vector2 linearVelocity;
    float angularVelocity = 0;
    float acceleration = 0;
    RewardType rewardType = RewardType::None;
    CurrencyType currencyType = CurrencyType::None;
    float currencyAmount = 0;
    PetSkinType petSkinType = PetSkinType::None;
};

}  // namespace Inkvale
