/*
 * Fills one tab with cards and runs its reward panel. Enable shows the tab, opens the video offer
 * and starts SetupContent, which builds the cards, waits a frame for the layout, centres the
 * active card and plays the entrance. While the tab is enabled, a change of skin repaints the
 * cards and each update renews the time left. A watched video goes through GrantVideoReward, which
 * announces the reward and rebuilds the row.
 */
#include "ui/menu/skins/UiSkinScroll.h"

#include <algorithm>
#include <utility>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/rewards/RewardData.h"
#include "core/screen/AnimationKeys.h"
#include "core/shop/BaseChoosableCard.h"
#include "core/utils/CommonUtility.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "presentation/video/RewardedVideoButton.h"

namespace Inkvale {

void UiSkinScrollData::Fields(FieldVisitor& visit) {
    visit("tabRoot", tabRoot);
    visit("cardsRoot", cardsRoot);
    visit("content", content);
    visit("scrollRect", scrollRect);
    visit("cardTemplate", cardTemplate);
    visit("rewardRoot", rewardRoot);
    visit("rewardButton", rewardButton);
    visit("disabledRewardButton", disabledRewardButton);
    visit("timeLeftRewardText", timeLeftRewardText);
    visit("rewardButtonAnimator", rewardButtonAnimator);
}

void UiSkinScroll::Enable() {
    // Hidden until RefreshProposalView has asked the proposal whether the panel should show.
    data.rewardRoot->SetActive(false);
    CommonUtility::SetObjectActive(data.tabRoot, true);
    videoOffer.Open(data.rewardButton, VideoPlacementKey(), Callback<>::Weak(this, &UiSkinScroll::GrantVideoReward));
    data.rewardButton->InitializeButtons();
    if (!contentRoutine.IsRunning()) contentRoutine = BehaviourLifecycle::PlayRoutine(SetupContent());
    BehaviourLifecycle::OnUpdate.AddOnce(this, &UiSkinScroll::RefreshTimeLeft);

    // A null proposal is fine here, as the cast of a null pointer gives null.
    if (auto* alertable = dynamic_cast<IAlertable*>(Proposal())) alertable->OnProposalWasShown();
    SkinSetEvent().AddOnce(this, &UiSkinScroll::Refresh);
}

void UiSkinScroll::Disable() {
    SkinSetEvent().RemoveAll(this);
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    videoOffer.Close();
    // Stopped so that the second half of SetupContent does not run on a tab that is no longer
    // shown.
    std::exchange(contentRoutine, {}).Stop();
    CommonUtility::SetObjectActive(data.tabRoot, false);
}

void UiSkinScroll::Deinitialize() {
    Disable();
    Tweens::KillAll(true);
}

void UiSkinScroll::Clear() {
    data.rewardRoot->SetActive(false);
    // The list is emptied before the first card is destroyed, so nothing that runs meanwhile can
    // reach a dying card through it.
    for (BaseChoosableCard* card : std::exchange(cards, {})) {
        card->Deinitialize();
        Destroy(card->sceneObject);
    }
}

void UiSkinScroll::RecreateCards() {
    Clear();
    CreateCards();
    // Cards are initialized only once the whole row exists and CreateCards has given each its
    // skin.
    for (BaseChoosableCard* card : cards) card->Initialize();
    Refresh();
}

void UiSkinScroll::Refresh() {
    for (BaseChoosableCard* card : cards) card->RefreshView();
    RefreshProposalView();
}

BaseChoosableCard& UiSkinScroll::InstantiateCard() {
    return *cards.emplace_back(Instantiate(data.cardTemplate, data.cardsRoot)->GetComponent<BaseChoosableCard>());
}

Routine UiSkinScroll::SetupContent() {
    RecreateCards();
    for (BaseChoosableCard* card : cards) card->PlayDisabledAnimation();
    const Ref<Animator> panel = data.rewardButtonAnimator;
    if (panel->sceneObject->IsActiveInHierarchy()) {
        panel->SetTrigger(AnimationKeys::SkinCard::Disabled);
        // Zero seconds pass, but the animator takes the trigger now, so the panel is in its hidden
        // pose before the frame is drawn.
        panel->Update(0.0f);
    }
    // By then the row is laid out.
    co_await Wait::EndOfFrame();

    CentreActiveCard();
    for (BaseChoosableCard* card : cards) card->PlayShowAnimation();
    // Asked again, since a refresh during the wait may have shown or hidden the panel.
    if (panel->sceneObject->IsActiveInHierarchy()) {
        panel->ResetTrigger(AnimationKeys::SkinCard::Disabled);
        panel->SetTrigger(AnimationKeys::SkinCard::Show);
    }
}

void UiSkinScroll::CentreActiveCard() const {
    const auto active = std::ranges::find_if(cards, &BaseChoosableCard::IsActive);
    if (active == cards.end()) return;

    const Transform& view = *data.scrollRect->transform;
    const float shift = view.InverseTransformPoint(data.content->Position()).x -
                        view.InverseTransformPoint((*active)->transform->Position()).x;
    // How far the content may move from the middle. With a content width of 1000 and a view of 400
    // the limit is 300, so a card 450 to the right gives a shift of -450, clamped to -300. A row
    // narrower than the view gives 0 and stays centred.
    const float limit = std::max((data.content->Width() - data.scrollRect->ViewRect().Width()) * 0.5f, 0.0f);
    data.scrollRect->StopMovement();
    data.content->SetAnchoredPosition({std::clamp(shift, -limit, limit), data.content->AnchoredPosition().y});
}

void UiSkinScroll::RefreshProposalView() {
    const IProposable* proposal = Proposal();
    const bool canPropose = proposal != nullptr && proposal->CanPropose();
    data.rewardRoot->SetActive(proposal != nullptr && proposal->IsAvailable());
    data.rewardButton->sceneObject->SetActive(canPropose);
    data.disabledRewardButton->sceneObject->SetActive(!canPropose);
    RefreshTimeLeft();
}

void UiSkinScroll::RefreshTimeLeft() {
    // Runs even when Proposal is null, so each tab's Controller must be valid.
    data.timeLeftRewardText->SetText(Controller().Settings()->UiTimeLeft());
}

void UiSkinScroll::GrantVideoReward() {
    const std::shared_ptr<RewardData> reward = Controller().GrantVideoReward(Proposal());
    if (!reward) return RefreshProposalView();
    // Raised before the rebuild, which then adds a card for the new skin where the tab lists owned
    // skins.
    OnShouldReceiveReward.Raise(reward);
    RecreateCards();
}

}  // namespace Inkvale
