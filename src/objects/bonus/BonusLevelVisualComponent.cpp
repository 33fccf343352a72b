/*
 * Swaps the crate's sprite on enabling for the one mapped to the currency that CrateCurrency
 * settles on, so the picture matches the payment.
 */
#include "objects/bonus/BonusLevelVisualComponent.h"

#include "core/rewards/RewardData.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "levels/data/BonusLevelObjectData.h"
#include "levels/data/LevelObjectData.h"
#include "objects/bonus/CrateCurrency.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale {

void BonusLevelVisualComponent::Fields(FieldVisitor& visit) {
    visit("sprites", sprites);
}

void BonusLevelVisualComponent::Enable() {
    const BonusLevelObjectData& data = sourceLevelObject->CurrentData()->bonusData;
    // None passes too, as RewardCollectComponent pays it as currency. A pet skin crate keeps its
    // own sprite.
    if (data.rewardType != RewardType::Currency && data.rewardType != RewardType::None) return;

    if (const Ref<Sprite>* sprite = sprites.Find(CrateCurrency::Of(data).type))
        sourceLevelObject->GetSpriteRenderer()->sprite = *sprite;
}

}  // namespace Inkvale
