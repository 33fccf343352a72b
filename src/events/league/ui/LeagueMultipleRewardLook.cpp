/*
 * Answers the rewards screen's questions from two settings assets, one for timing and fades, one
 * for chests and currency icons. Each answer has a fallback for an asset that is not there.
 */
#include "events/league/ui/LeagueMultipleRewardLook.h"

#include "engine/render/Sprite.h"
#include "events/league/LeagueLinks.h"
#include "events/league/LeagueRewardSettings.h"
#include "events/league/LeagueVisualSettings.h"

namespace Inkvale {

namespace {

const LeagueVisualSettings* Visual() {
    return LeagueLinks::Get().leagueVisualSettings.Get();
}

const LeagueRewardSettings* Rewards() {
    return LeagueLinks::Get().leagueRewardSettings.Get();
}

}  // namespace

float LeagueMultipleRewardLook::TimeScale() const {
    // One keeps time at its normal pace, where zero would stop it.
    return Visual() ? Visual()->timeScaleForProposalAnnouncer : 1.0f;
}

const FactorAnimation* LeagueMultipleRewardLook::TapHintFade() const {
    // The address points into the settings asset, so it is valid only while that asset lives.
    return Visual() ? &Visual()->mainRewardFadeAnimation : nullptr;
}

float LeagueMultipleRewardLook::ClaimDelay() const {
    return Visual() ? Visual()->hideRewardTimeout : 0.0f;
}

float LeagueMultipleRewardLook::RewardSeconds() const {
    return Rewards() ? Rewards()->durationClaimReward : 0.0f;
}

std::optional<std::string> LeagueMultipleRewardLook::ChestSkin(ChestType type) const {
    return Rewards() ? Rewards()->FindChestSkin(type) : std::nullopt;
}

std::optional<IMultipleRewardLook::ChestClips> LeagueMultipleRewardLook::Chest() const {
    if (!Rewards()) return std::nullopt;
    const ChestAnimationSettings& clips = Rewards()->chestAnimationSettins;
    // The values fill `ChestClips` by position, so two clip names swapped here would still compile
    // and play the wrong animation.
    return ChestClips{clips.appearAnimationName, clips.idleAnimationName, clips.openAnimationName,
                      clips.outAnimationName, clips.durationOpen};
}

Ref<Sprite> LeagueMultipleRewardLook::CurrencySprite(CurrencyType type) const {
    return Rewards() ? Rewards()->FindCurrencyRewardSprite(type) : nullptr;
}

}  // namespace Inkvale
