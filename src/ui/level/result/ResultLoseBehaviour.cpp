/*
 * Shows the level's number and offers a retry or a skip, the skip behind a video or free as the
 * A/B test's data says. Both choices tell `LevelProgressObserver` what was picked and then hide
 * the screen; a skip also decides the win in between. The handlers and the video offer are set up
 * by `Enable` and taken down by `DeinitializeButtons`.
 */
#include "ui/level/result/ResultLoseBehaviour.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/AdPlacementType.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/result/LevelSkip.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/finishers/LevelDecisions.h"
#include "presentation/video/RewardedVideoButton.h"
#include "ui/level/VideoOffer.h"
#include "ui/level/result/ResultScreen.h"

namespace Inkvale {

void ResultLoseBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("rootObject", rootObject);
    visit("headerObject", headerObject);
    visit("indexHeaderText", indexHeaderText);
    visit("videoSkipButton", videoSkipButton);
    visit("freeSkipButton", freeSkipButton);
    visit("reloadButton", reloadButton);
}

ResultLoseBehaviour::ResultLoseBehaviour(const Data& data, ResultScreen* resultScreen)
    : ResultBehaviour(resultScreen, {data.rootObject, data.headerObject}), data(data), skipOffer(Make<VideoOffer>()) {}

void ResultLoseBehaviour::Enable() {
    ResultBehaviour::Enable();
    // This is also the look for a screen that finds no level, which must still open.
    try {
        ShowChoices();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void ResultLoseBehaviour::DeinitializeButtons() {
    skipOffer->Close();
    data.freeSkipButton->OnClick.RemoveAll(this);
    data.reloadButton->OnClick.RemoveAll(this);
}

void ResultLoseBehaviour::ShowChoices() {
    const GameServices& services = *GameServices::Instance();
    const GameMode mode = services.LevelEnvironment()->Context()->mode;
    // Counts the finished levels of this mode, so the level just lost is the next one: 11 finished
    // shows 12.
    data.indexHeaderText->SetText(std::to_string(services.CommonStatisticService()->GetLevelsFinishedCount(mode) + 1));

    const bool canSkip = services.ProposalService()->LevelSkipProposal()->CanPropose();
    const bool needsVideo = services.AbTestService()->CommonData().isSkipLevelNeedRewardVideo;
    // At most one skip button shows. A possible skip that needs no video shows the free one alone,
    // and an impossible skip hides both.
    data.videoSkipButton->sceneObject->SetActive(canSkip && needsVideo);
    data.freeSkipButton->sceneObject->SetActive(canSkip && !needsVideo);

    // Both buttons are bound whichever is visible, and both ways lead to `SkipLevel`.
    skipOffer->Open(data.videoSkipButton, "skip_lvl", Callback<>::Weak(this, &ResultLoseBehaviour::SkipLevel));
    data.videoSkipButton->InitializeButtons();
    data.freeSkipButton->OnClick.Add(this, &ResultLoseBehaviour::SkipLevel);
    data.reloadButton->OnClick.Add(this, &ResultLoseBehaviour::ReloadButton_OnClick);
}

void ResultLoseBehaviour::SkipLevel() {
    // The level's state is asked at the moment of the skip, not when the button was shown; if it
    // no longer allows one, nothing is recorded and the screen stays.
    if (!LevelStateExtension::CanSkipOnResult(LevelsManager::Instance()->GetLevel()->CurrentState())) return;
    LevelProgressObserver::TriggerLevelSkip();
    // The skip is decided as it is paid for, not once the look has hidden: the level's finish then goes as decided.
    LevelDecisions::DecideWin(LevelResult::ResultSkip);
    resultScreen->Hide();
}

void ResultLoseBehaviour::ReloadButton_OnClick() {
    // Unbinds both choices before the ad starts, so a press meanwhile can begin neither a second
    // reload nor a skip.
    DeinitializeButtons();
    FinisherSteps::ShowInterstitial(AdPlacementType::InGameRestart, {this, &ResultLoseBehaviour::ReloadAd_OnEnded});
}

void ResultLoseBehaviour::ReloadAd_OnEnded() {
    // The ad ends later, and the screen may be gone by then; no reload is recorded in that case.
    if (!resultScreen) return;
    LevelProgressObserver::TriggerLevelReload();
    resultScreen->Hide();
}

}  // namespace Inkvale
