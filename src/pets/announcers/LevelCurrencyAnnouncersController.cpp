/*
 * Floats an amount of currency upwards from the place where a coin is collected or a crate drops
 * currency. Both event handlers end in Announce, which creates a label, fits it into the view and
 * starts its three animations. The labels and their tweens belong to this controller until
 * ReturnToInitialState, which Deinitialize also runs, clears them together.
 */
#include "pets/announcers/LevelCurrencyAnnouncersController.h"

#include <algorithm>
#include <utility>

#include "core/animation/ValueAnimation.h"
#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/pool/PoolManager.h"
#include "core/rewards/RewardType.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/WorldText.h"
#include "levels/camera/IngameCamera.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/currency/CoinCollectComponent.h"
#include "pets/currency/CoinLevelObjectSettings.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/currency/ICoinCollector.h"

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
    // The tweens hold the labels' setters, so they end before the labels go back; otherwise they
    // could go on moving a label that is already in the pool.
    Tweens::Kill(this);
    for (WorldText* label : std::exchange(announcers, {})) {
        if (label) PoolManager::Instance()->Return(label);
    }
}

namespace {

/// The share of the view's width that an amount keeps clear of each side.
constexpr float SafeMargin = 0.02f;

/// The place nearest to `position` at which the whole label, at its full size, stands inside the view's margins.
Vector3 IntoView(Vector3 position, const WorldText& label) {
    const Ref<IngameCamera> camera = IngameCamera::InstanceIfExist();
    // Without a camera there is no view to fit into, so the place is kept.
    if (!camera || !camera->GetCamera()) return position;
    const Rect view = camera->GetCamera()->VisibleRect();
    // Half the label plus the margin is the least distance from its centre to a side. In a view
    // from -5 to 5, a label 2 wide has a reach of 1 + 0.2, so a coin at 4.7 gets its label at 3.8.
    const float reach = label.PreferredWidth() / 2 + view.width * SafeMargin;
    const float low = view.x + reach, high = view.XMax() - reach;
    // A label too wide for the view makes low exceed high, which std::clamp does not allow; its
    // place then stays as it was.
    if (low <= high) position.x = std::clamp(position.x, low, high);
    return position;
}

}  // namespace

void LevelCurrencyAnnouncersController::Announce(Vector3 position, float amount) {
    WorldText* label = Content::Management()->CreateCurrencyAnnouncer(position).As<WorldText>();
    if (!label) return;
    // The text is set before IntoView, which measures the label's width.
    label->SetText(Format("+{0}", amount));
    announcers.emplace_back(label);
    // A coin at the edge of the view shows its amount beside it, whole.
    position = IntoView(position, *label);
    label->transform->SetPosition(position);

    const CoinLevelObjectSettings& settings = *IngameData::Settings().coinLevelObjectSettings;
    // A copy, because the end points differ for each label while the settings are shared.
    VectorAnimation rise = settings.announcerMoveAnimation;
    // The rise starts from the fitted place; from the coin's own position it would undo the shift
    // at once.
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
    // Rewards of other types get no label here.
    if (reward.rewardType == RewardType::Currency) Announce(crate->transform->Position(), reward.currencyAmount);
}

}  // namespace Inkvale
