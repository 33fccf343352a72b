#include "pets/announcers/LevelCurrencyAnnouncersController.h"

#include <utility>

#include "core/animation/ValueAnimation.h"
#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/rewards/RewardType.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/WorldText.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/currency/CoinCollectComponent.h"
#include "pets/currency/CoinLevelObjectSettings.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/currency/ICoinCollector.h"
#include "presentation/pool/PoolManager.h"

namespace Inkvale {

void LevelCurrencyAnnouncersController::Initialize() {
    CoinCollectComponent::OnShouldCollectCoin.Add(this, &LevelCurrencyAnnouncersController::Coin_OnShouldCollectCoin);
    RewardCollectComponent::OnRewardDropped.Add(this, &LevelCurrencyAnnouncersController::Crate_OnRewardDropped);
}

void LevelCurrencyAnnouncersController::Deinitialize() {
    CoinCollectComponent::OnShouldCollectCoin.RemoveAll(this);
    RewardCollectComponent::OnRewardDropped.RemoveAll(this);
    ReturnToInitialState();
}

void LevelCurrencyAnnouncersController::ReturnToInitialState() {
    Tweens::Kill(this);
    for (WorldText* label : std::exchange(announcers, {})) {
        if (label) PoolManager::Instance()->Return(label);
    }
}

void LevelCurrencyAnnouncersController::Announce(Vector3 position, float amount) {
    WorldText* label = Content::Management()->CreateCurrencyAnnouncer(position).As<WorldText>();
    if (!label) return;
    label->SetText(Format("+{0}", amount));
    announcers.emplace_back(label);

    const CoinLevelObjectSettings& settings = *IngameData::Settings().coinLevelObjectSettings;
    VectorAnimation rise = settings.announcerMoveAnimation;
    rise.beginValue = position;
    rise.endValue = position + settings.announcerOffsetMove;
    rise.Play({label, [label](Vector3 point) { label->transform->SetPosition(point); }}, this);
    settings.announcerAlphaAnimation.Play({label, &WorldText::SetAlpha}, this);
    settings.announcerScaleAnimation.Play({label, [label](Vector3 scale) { label->transform->SetLocalScale(scale); }},
                                          this);
}

void LevelCurrencyAnnouncersController::Coin_OnShouldCollectCoin(CurrencyLevelObject* coin, ICoinCollector*) {
    Announce(coin->transform->Position(), coin->CurrencyCount());
}

void LevelCurrencyAnnouncersController::Crate_OnRewardDropped(PhysicalLevelObject* crate,
                                                              const BonusLevelObjectData& reward) {
    if (reward.rewardType == RewardType::Currency) Announce(crate->transform->Position(), reward.currencyAmount);
}

}  // namespace Inkvale
