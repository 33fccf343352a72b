#include "ui/level/result/ResultClaimSkinBehaviour.h"

#include "core/keys/AudioKeys.h"
#include "core/keys/PrefsKeys.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/controls/Button.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/skins/SkinProposalStatistic.h"
#include "levels/environment/LevelProgressObserver.h"
#include "presentation/input/TouchManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/video/RewardedVideoButton.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "shooting/skins/ShooterSkinComponent.h"
#include "shooting/skins/ShooterSkinsSettings.h"
#include "ui/level/VideoOffer.h"
#include "ui/level/result/ResultScreen.h"

namespace Inkvale {

namespace {

SkinProposalStatistic& SkinProposal() {
    return *GameServices::Instance()->ProposalService()->SkinProposal();
}

}  // namespace

void ResultClaimSkinBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("rootObject", rootObject);
    visit("headerRootObject", headerRootObject);
    visit("animation", animation);
    visit("openSkinVfx", openSkinVfx);
    visit("getSkinButton", getSkinButton);
    visit("skipSkinButton", skipSkinButton);
    visit("delayAfterClaim", delayAfterClaim);
}

ResultClaimSkinBehaviour::ResultClaimSkinBehaviour(const Data& data, ResultScreen* resultScreen)
    : ResultBehaviour(resultScreen, {data.rootObject, data.headerRootObject}),
      data(data),
      skinOffer(Make<VideoOffer>()) {}

void ResultClaimSkinBehaviour::Enable() {
    ResultBehaviour::Enable();
    const ShooterSkinType skin = SkinProposal().CurrentSkinTypeToPropose();
    data.animation->skeletonData = IngameData::Settings().shooterSkinsSettings->GetSkeletonDataAsset(skin);
    data.animation->initialSkinName.clear();
    data.animation->Initialize(true);
    ShooterSkinComponent::WearOutfit(skin, data.animation, ShooterColorType::Default);
    PlayReceivedAnimation();
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::SKULL_ADD);

    skinOffer->Open(data.getSkinButton, "claim_skin", Callback<>::Weak(this, &ResultClaimSkinBehaviour::ClaimSkin));
    data.getSkinButton->InitializeButtons();
    data.skipSkinButton->OnClick.Add(this, &ResultClaimSkinBehaviour::SkipSkinButton_OnClick);
}

void ResultClaimSkinBehaviour::Disable() {
    StopWaiting();
    data.openSkinVfx.StopEffect();
    ResultBehaviour::Disable();
}

void ResultClaimSkinBehaviour::DeinitializeButtons() {
    skinOffer->Close();
    data.skipSkinButton->OnClick.RemoveAll(this);
}

void ResultClaimSkinBehaviour::PlayReceivedAnimation() {
    SkeletonUtility::SafeSetAnimation(data.animation,
                                      IngameData::Settings().shooterAnimationSettings->RandomDanceAnimation());
    SkeletonUtility::SafeAddAnimation(data.animation, "idle_empty", 0, true);
    data.openSkinVfx.CreateAndPlayEffect();
}

void ResultClaimSkinBehaviour::ClaimSkin() {
    if (SkinProposal().CurrentSkinTypeToPropose() == ShooterSkinType::None) return Leave();
    {
        // The outfit is the level's, counted as it started.
        const Journal::Claim claim(
            Journal::IsOpen()
                ? "result:" + std::to_string(CustomPreferenceStore::GetInt(PrefsKeys::Analytics::LevelsCount)) + ":skin"
                : std::string());
        SkinProposal().ClaimCurrentSkin();
    }
    LevelProgressObserver::TriggerClaimSkin();
    // The video's paid close decides the outfit: owned, worn and with the bar emptied, it is committed now, before the
    // dance that shows it.
    CustomPreferenceStore::Commit();
    PlayReceivedAnimation();
    data.getSkinButton->sceneObject->SetActive(false);
    data.skipSkinButton->sceneObject->SetActive(false);
    Scheduler::Instance()->CallMethodWithDelay(this, &ResultClaimSkinBehaviour::Leave, data.delayAfterClaim);
    TouchManager::OnBeganTouchAnywhere.Add(this, &ResultClaimSkinBehaviour::Leave);
}

void ResultClaimSkinBehaviour::StopWaiting() {
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    TouchManager::OnBeganTouchAnywhere.RemoveAll(this);
}

void ResultClaimSkinBehaviour::Leave() {
    StopWaiting();
    resultScreen->LoadModeHideAction();
}

void ResultClaimSkinBehaviour::SkipSkinButton_OnClick() {
    SkinProposal().SkipSkin();
    LevelProgressObserver::TriggerSkipSkin();
    Leave();
}

}  // namespace Inkvale
