/*
 * Routes rewards to the helpers that grant them and answers those helpers' questions about the
 * HUD. A single reward goes to the helper of its type, or to the instant helper for a skin that
 * must skip its popup. A list is granted first, reward by reward, and then shown in one popup.
 * Helpers are built on first use and kept by the screen, so later rewards share them.
 */
#include "ui/level/rewards/RewardReceiveScreen.h"

#include "core/keys/EffectKeys.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "gameflow/proposal/apply/CommonCurrencyRewardApplyHelper.h"
#include "gameflow/proposal/apply/CommonSkinRewardApplyHelper.h"
#include "gameflow/proposal/apply/DefaultRewardApplyHelper.h"
#include "gameflow/proposal/apply/IRewardApplyHelper.h"
#include "gameflow/proposal/forcemeter/ForcemeterRewardApplyHelper.h"
#include "gameflow/proposal/packs/SequenceRewardPackSettings.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/spinroulette/SpinRouletteRewardApplyHelper.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"
#include "presentation/hud/UiHudTop.h"
#include "ui/level/rewards/RewardPrizePacks.h"
#include "ui/level/rewards/UiRewardReceiveScreen.h"

namespace Inkvale {

void RewardReceiveScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("uiHudTop", uiHudTop);
}

// The clock is read before the base shows the screen, so SecondsOpen counts from the start of the
// show; each new show restarts it.
void RewardReceiveScreen::Show() {
    openTime = Time::Now();
    AnimatorScreen::Show();
}

void RewardReceiveScreen::Deinitialize() {
    // The map exists only if some reward has needed a helper; a screen that granted none has
    // nothing to tear down here.
    if (helpers) {
        for (const auto& [type, helper] : *helpers) helper->Deinitialize();
    }
    AnimatorScreen::Deinitialize();
}

void RewardReceiveScreen::OnShouldApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> callback,
                                              bool isImmediately) {
    // Nothing to grant counts as done, so a caller waiting on the callback can go on.
    if (!reward) return callback();

    // The flag matters only for skins: an immediate currency reward still takes the ordinary
    // helper below.
    if (isImmediately && RewardDataUtility::IsSkinReward(reward.get())) {
        if (!instantHelper) instantHelper = InstantHelper();
        instantHelper->ApplyReward(reward, std::move(callback));
    } else if (IRewardApplyHelper* helper = FindHelper(reward->Type())) {
        helper->ApplyReward(reward, std::move(callback));
    }
}

void RewardReceiveScreen::OnShouldApplyReward(const RewardList& rewards, Callback<> callback, std::string_view claim) {
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const std::shared_ptr<RewardData>& reward = rewards[index];
        // The name lasts for one pass of the loop, so it covers just this reward's grant. The
        // index counts null entries too: claim "shop" with a null at 0 names the next reward
        // "shop:1".
        const Journal::Claim named(claim.empty() ? std::string() : std::string(claim) + ":" + std::to_string(index));
        // Only currency goes through its helper, without a callback; other kinds are opened
        // directly, since the shared popup below presents them. The caller's callback belongs to
        // that popup alone.
        if (reward) reward->Type() == RewardType::Currency ? OnShouldApplyReward(reward) : reward->Open();
    }
    UiRewardReceiveScreen::Present(rewards, RewardScreenIdleFxKey(), std::move(callback));
}

Vector3 RewardReceiveScreen::GetCurrencyFinishPosition(CurrencyType currencyType) const {
    const Ref<Transform> counter = uiHudTop->FindCurrencyTextTransform(currencyType);
    return counter ? counter->Position() : uiHudTop->transform->Position();
}

Ref<Transform> RewardReceiveScreen::GetCurrencyBounceRoot(CurrencyType currencyType) const {
    return uiHudTop->FindCurrencyRootTransform(currencyType);
}

std::string_view RewardReceiveScreen::RewardScreenIdleFxKey() const {
    return EffectKeys::FxGUICharacterOpenShine;
}

std::shared_ptr<IRewardApplyHelper> RewardReceiveScreen::InstantHelper() {
    return Make<ImmediatelyRewardApplyHelper>();
}

RewardReceiveScreen::Helpers RewardReceiveScreen::RewardApplyHelpers() {
    const RewardPrizePacks::Packs packs = RewardPrizePacks::Find();
    return {
        {RewardType::PetSkin, Make<CommonSkinRewardApplyHelper>(this)},
        {RewardType::ShooterSkin, Make<CommonSkinRewardApplyHelper>(this)},
        {RewardType::WeaponSkin, Make<CommonSkinRewardApplyHelper>(this)},
        {RewardType::Currency, Make<CommonCurrencyRewardApplyHelper>(this)},
        {RewardType::SpinRouletteCash, Make<SpinRouletteRewardApplyHelper<SpinRouletteCashReward>>(packs.cash)},
        {RewardType::SpinRouletteSkin, Make<SpinRouletteRewardApplyHelper<SpinRouletteSkinReward>>(packs.skin)},
        {RewardType::SpinRouletteWaipon, Make<SpinRouletteRewardApplyHelper<SpinRouletteWaiponReward>>(packs.weapon)},
        {RewardType::Forcemeter, Make<ForcemeterRewardApplyHelper>(packs.forceMeter)},
        {RewardType::None, Make<DefaultRewardApplyHelper>()}};
}

// The cast drops the fraction: 12.9 seconds give 12.
int RewardReceiveScreen::SecondsOpen() const {
    return static_cast<int>(Time::Now() - openTime);
}

// Built here and not in the constructor, so that a derived class's RewardApplyHelpers is the one
// called. Gives null for a type missing from the map.
IRewardApplyHelper* RewardReceiveScreen::FindHelper(RewardType type) {
    if (!helpers) helpers = RewardApplyHelpers();
    return helpers->GetOr(type).get();
}

}  // namespace Inkvale
