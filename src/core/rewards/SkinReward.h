#pragma once

#include "core/rewards/RewardData.h"
#include "core/shop/IngameItemsShop.h"
#include "engine/base/Fields.h"

namespace Inkvale {

/// What the rewards of an outfit, a weapon skin and a pet share: each opens its `skinType` in its shop.
template <class Self, RewardType Kind, class SkinType>
class SkinReward : public RewardOfKind<Self, Kind>, public IForcemeterReward {
public:
    void Fields(FieldVisitor& visit) override {
        RewardData::Fields(visit);
        visit("skinType", skinType);
    }
    bool IsAvailableForRewardPack() const override { return !Shop()->IsBought(skinType); }
    void Open() override { Shop()->Open(skinType, "reward_screen"); }
    bool IsEqualsReward(const RewardData* anotherReward) const override {
        const auto* other = dynamic_cast<const Self*>(anotherReward);
        return other != nullptr && other->skinType == skinType;
    }

    SkinType skinType = SkinType::None;

private:
    virtual IngameItemsShop<SkinType>* Shop() const = 0;
};

}  // namespace Inkvale
