/*
 * Stores the fields common to rewards and answers two questions of a shop: whether the player can
 * pay for a reward, and which sprite stands beside its price. Both answers depend on `priceType`.
 */
#include "core/rewards/RewardData.h"

#include "core/player/PlayerCurrencyData.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void RewardData::Fields(FieldVisitor& visit) {
    PolymorphicObject::Fields(visit);
    visit("weight", weight);
    visit("receiveType", receiveType);
    visit("price", price);
    visit("priceType", priceType);
    visit("weightFromPack", weightFromPack);
}

Ref<Sprite> RewardData::GetUiSprite() const {
    // A kind whose picture is asked for must override this.
    throw std::logic_error("A reward of no kind has no sprite");
}

bool RewardData::EnoughCurrencyForPurchase() const {
    // Tested first, so a reward that is not bought never looks up the player's currency. A balance
    // equal to the price is enough: 100 pays for 100.
    return !IsPurchasable() ||
           GameServices::Instance()->PlayerStatisticService()->CurrencyData()->GetEarnedCurrency(priceType) >= price;
}

Ref<Sprite> RewardData::GetUiShopPriceSprite() const {
    return IngameData::Settings().commonRewardSettings->FindShopPriceRewardSprite(priceType);
}

}  // namespace Inkvale
