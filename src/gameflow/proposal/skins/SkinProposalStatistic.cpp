/*
 * Chooses the outfit on offer and moves its progress bar in the preferences as levels end. When a
 * level's gain is decided, the new value is stored and the old one put aside; once the gain is
 * stored, the old one becomes what readers see, until the level finishes or unloads. Claiming,
 * skipping and the shop's opening event lead to a fresh choice from the candidates for the current
 * show.
 */
#include "gameflow/proposal/skins/SkinProposalStatistic.h"

#include <utility>

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelGain.h"
#include "core/level/LevelStateEvents.h"
#include "core/persistence/StoredValues.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "foundation/collections/ArrayExtension.h"
#include "gameflow/proposal/skins/PlayerShooterSkinFactorLoader.h"
#include "levels/environment/LevelProgress.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

namespace {

constexpr int DoubleStepLevelIndex = 8;

}  // namespace

SkinProposalStatistic::SkinProposalStatistic(ILevelEnvironment* levelEnvironment, IAbTestService* abTestService,
                                             IShopService* shopService)
    : levelEnvironment(levelEnvironment), abTestService(abTestService), shopService(shopService) {
    PlayerShooterSkinFactorLoader factorLoader(abTestService);
    factorLoader.Load();
    skinDelta = factorLoader.LoadedFactor();
    shopService->ShooterSkins()->OnOpened.Add(this, &SkinProposalStatistic::ShooterSkins_OnOpened);
    // A count of zero means no offer was made yet, so it is raised to 1 first; a later start keeps
    // the count and only picks again, as the chosen type itself is not stored.
    ShowsCount() == 0 ? GenerateNextProposal() : GenerateCurrentSkinTypeToPropose();
    LevelStateEvents::OnChanged.Add(this, &SkinProposalStatistic::Level_OnLevelStateChanged);
    LevelGainEvents::OnDecided.Add(this, &SkinProposalStatistic::Level_OnDecided);
    LevelGainEvents::OnStored.Add(this, &SkinProposalStatistic::Level_OnStored);
}

ShooterSkinType SkinProposalStatistic::LastProposedSkinType() const {
    return StoredValues::Enum<ShooterSkinType>(PrefsKeys::PlayerInfo::LastResultSkinProgressType);
}

bool SkinProposalStatistic::CanPropose() const {
    return abTestService->CommonData().isVideoSkinProposalAvailable &&
           currentSkinTypeToPropose != ShooterSkinType::None &&
           !GameModeExtension::IsBoltreachLiveOps(levelEnvironment->Context()->mode);
}

float SkinProposalStatistic::CurrentSkinProgress() const {
    // After a step from 0.5 to 0.75 is stored, this can still give 0.5, so adding
    // SkinProgressDelta does not count the step twice.
    return progressBefore.value_or(CustomPreferenceStore::GetFloat(PrefsKeys::PlayerInfo::CurrentSkinProgess));
}

float SkinProposalStatistic::SkinProgressDelta() const {
    return levelEnvironment->Context()->levelLocalIndex == DoubleStepLevelIndex ? skinDelta * 2.0f : skinDelta;
}

bool SkinProposalStatistic::CanClaimSkin() const {
    // With the bar at 0.75 and a step of 0.125 the skin is out of reach, but on the level with the
    // doubled step 0.75 + 0.25 reaches 1.
    return currentSkinTypeToPropose != ShooterSkinType::None && CurrentSkinProgress() + SkinProgressDelta() >= 1.0f;
}

void SkinProposalStatistic::ClaimCurrentSkin() {
    // Opening it changes the offer at once.
    const ShooterSkinType claimed = currentSkinTypeToPropose;
    shopService->ShooterSkins()->Open(claimed, "reward_screen");
    GameServices::Instance()->PlayerStatisticService()->PlayerData()->SetCurrentSkin(claimed);
    SetCurrentSkinProgress(0.0f);
    GenerateNextProposal();
}

void SkinProposalStatistic::SkipSkin() {
    SetCurrentSkinProgress(0.0f);
    // Stored before the next choice, which reads it to leave the skipped outfit out when there are
    // others.
    CustomPreferenceStore::SetEnumValue(PrefsKeys::PlayerInfo::LastResultSkinProgressType, currentSkinTypeToPropose);
    GenerateNextProposal();
}

void SkinProposalStatistic::LevelComplete(bool wasSkinClaimed) {
    if (CanPropose())
        SetCurrentSkinProgress(wasSkinClaimed ? 0.0f : Clamp01(CurrentSkinProgress() + SkinProgressDelta()));
}

void SkinProposalStatistic::GenerateNextProposal() {
    SetShowsCount(ShowsCount() + 1);
    GenerateCurrentSkinTypeToPropose();
}

void SkinProposalStatistic::GenerateCurrentSkinTypeToPropose() {
    // The count starts at 1 and the lookup at 0, so show 3 asks for index 2.
    std::vector<ShooterSkinType> candidates =
        IngameData::Settings().shooterSkinsSettings->FindSkinsTypeForProgress(ShowsCount() - 1, shopService);
    // A lone candidate is kept even if it was the last one skipped, since erasing it would leave
    // nothing to offer.
    if (candidates.size() > 1) std::erase(candidates, LastProposedSkinType());
    currentSkinTypeToPropose = ArrayExtension::RandomObject(candidates);
}

std::string_view SkinProposalStatistic::ShowsCountKey() const {
    return PrefsKeys::Proposal::ProgresShooterSkinShowsCount;
}

void SkinProposalStatistic::SetCurrentSkinProgress(float progress) {
    // The held-back value has to go, or CurrentSkinProgress would keep returning it over the one
    // written below.
    progressBefore.reset();
    CustomPreferenceStore::SetFloat(PrefsKeys::PlayerInfo::CurrentSkinProgess, progress);
}

void SkinProposalStatistic::ShooterSkins_OnOpened(ShooterSkinType skinType) {
    if (skinType == currentSkinTypeToPropose) GenerateCurrentSkinTypeToPropose();
}

void SkinProposalStatistic::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Finished || state == LevelState::Unloaded) {
        progressBefore.reset();
        steppedFrom.reset();
    }
}

void SkinProposalStatistic::Level_OnDecided(const LevelGain& gain) {
    const LevelContext& context = *levelEnvironment->Context();
    const LevelProgress& progress = *levelEnvironment->Progress();
    if (!gain.takesStep || !context.isEndOfLevel || GameModeExtension::IsSceneMode(context.sceneMode) ||
        gain.result == LevelResult::Reload)
        return;
    // Taken before LevelComplete, which overwrites the stored bar and clears progressBefore.
    const float before = CurrentSkinProgress();
    LevelComplete(progress.WasSkinClaimed() || progress.WasSkinSkipped());
    // Same condition as in LevelComplete: if no step was stored, there is no earlier value to hold
    // back.
    if (CanPropose()) steppedFrom = before;
}

void SkinProposalStatistic::Level_OnStored() {
    // Emptying steppedFrom as it is read makes a second store event without a new step leave
    // progressBefore alone.
    if (steppedFrom) progressBefore = std::exchange(steppedFrom, std::nullopt);
}

}  // namespace Inkvale
