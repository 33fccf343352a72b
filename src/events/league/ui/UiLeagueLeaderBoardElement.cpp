/*
 * Presents one row of the league board: its place, shooter, name, skulls, league icon and rewards.
 * The setup methods store a value and update the matching widgets at once, while RefreshVisual
 * picks sprites, outlines and colours from the owner type and the next-league flag. The controller
 * and owner type therefore come first, the flag comes before the rewards, and RefreshVisual comes
 * last. CopyFrom follows this order to turn the row into a copy of another.
 */
#include "events/league/ui/UiLeagueLeaderBoardElement.h"

#include <algorithm>

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/utils/FloatExtension.h"
#include "core/utils/RichTextExtensions.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "events/EventLookups.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueRewardController.h"
#include "events/league/ui/UiLeagueRewardsRoots.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

void UiLeagueLeaderBoardElementSelectorImageData::Fields(FieldVisitor& visit) {
    UiElementSelectorData::Fields(visit);
    visit("sprite", sprite);
}

void UiLeagueLeaderBoardElementSelectorOutlineData::Fields(FieldVisitor& visit) {
    UiElementSelectorData::Fields(visit);
    visit("outline", outline);
    visit("shouldColorUnderlay", shouldColorUnderlay);
}

void UiLeagueLeaderBoardElementSelectorColorData::Fields(FieldVisitor& visit) {
    UiElementSelectorData::Fields(visit);
    visit("color", color);
}

void UiLeagueLeaderBoardElementSelectorImage::Fields(FieldVisitor& visit) {
    visit("image", image);
    visit("data", data);
}

void UiLeagueLeaderBoardElementSelectorImage::OnSelect(const LeagueRowKey&,
                                                       const UiLeagueLeaderBoardElementSelectorImageData& record) {
    if (!image) return;
    image->sprite = record.sprite;
    // Has to follow the assignment above, since the native size is that of the current sprite.
    image->SetNativeSize();
}

// Logs the parts of the key when no record matches, so the gap in the row's data can be found. The
// null result is still passed on to the caller.
const UiLeagueLeaderBoardElementSelectorImageData* UiLeagueLeaderBoardElementSelectorImage::FindData(
    const LeagueRowKey& key) const {
    const auto* found = LeagueRowSelector::FindData(key);
    if (!found) {
        CustomDebug::LogFormat("type={0}", key.type);
        CustomDebug::LogFormat("shouldCheckNextLeagueAchived={0}", key.shouldCheckNextLeagueAchived);
        CustomDebug::LogFormat("isNextLeagueAchived={0}", key.isNextLeagueAchived);
    }
    return found;
}

void UiLeagueLeaderBoardElementSelectorOutline::Fields(FieldVisitor& visit) {
    visit("texts", texts);
    visit("data", data);
}

void UiLeagueLeaderBoardElementSelectorOutline::OnSelect(const LeagueRowKey&,
                                                         const UiLeagueLeaderBoardElementSelectorOutlineData& record) {
    // Each label keeps a style of its own, so one row's outline never reaches another.
    for (UiText* text : texts) {
        if (!text) continue;
        text->SetOutlineColor(record.outline);
        // The underlay is recoloured only on request; otherwise the label keeps the underlay
        // colour it had.
        if (record.shouldColorUnderlay) text->SetUnderlayColor(record.outline);
    }
}

void UiLeagueLeaderBoardElementSelectorColor::Fields(FieldVisitor& visit) {
    visit("graphics", graphics);
    visit("data", data);
}

void UiLeagueLeaderBoardElementSelectorColor::OnSelect(const LeagueRowKey&,
                                                       const UiLeagueLeaderBoardElementSelectorColorData& record) {
    for (Graphic* graphic : graphics) {
        if (graphic) graphic->color = record.color;
    }
}

void UiLeagueLeaderBoardElement::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("layoutElement", layoutElement);
    visit("selectorImages", selectorImages);
    visit("selectorOutlines", selectorOutlines);
    visit("selectorColors", selectorColors);
    visit("numberText", numberText);
    visit("numberTopText", numberTopText);
    visit("numberTopImage", numberTopImage);
    visit("shooterImage", shooterImage);
    visit("nickNameText", nickNameText);
    visit("leagueIconImage", leagueIconImage);
    visit("leagueIconArrowRoot", leagueIconArrowRoot);
    visit("skullsCountText", skullsCountText);
    visit("endLeaguePetRewardRoot", endLeaguePetRewardRoot);
    visit("mask", mask);
    visit("maskOffset", maskOffset);
    visit("roots", roots);
}

RectTransform& UiLeagueLeaderBoardElement::Rect() const {
    return RectTransform::Of(*this);
}

void UiLeagueLeaderBoardElement::Initialize() {
    transform->SetLocalScale(1.0f);
    if (mask) mask->sceneObject->SetActive(false);
    // A reward set before this call stays visible, so the row can be initialised after
    // SetupEndLeagueIcon. Without a reward the root is hidden.
    if (endLeaguePetRewardRoot) endLeaguePetRewardRoot->SetVisible(endLeaguePetRewardRoot->HasReward());
}

void UiLeagueLeaderBoardElement::Deinitialize() {
    for (UiLeagueLeaderBoardRewardsRootElement* root : roots) {
        if (root) root->Deintiailize();
    }
    if (endLeaguePetRewardRoot) endLeaguePetRewardRoot->Deintiailize();
}

void UiLeagueLeaderBoardElement::SetupLeagueType(LeagueType league) {
    // Stored even when the icon can't be drawn, because CopyFrom reads it from the source row. The
    // sprite depends on the owner type too, so a later change of owner needs this method called
    // again.
    leagueType = league;
    if (!leagueIconImage || !controller || !controller->VisualSettings()) return;
    leagueIconImage->sprite = controller->VisualSettings()->FindElementLeagueIconSprite(league, ownerType);
    leagueIconImage->SetNativeSize();
}

void UiLeagueLeaderBoardElement::SetupNumber(int value) {
    number = value;
    const std::string text = std::to_string(value);
    if (numberText) numberText->SetText(text);
    if (numberTopText) numberTopText->SetText(text);
    const LeagueVisualSettings* visuals = controller ? controller->VisualSettings() : nullptr;
    // Row numbers start at 1 and place data at 0, so number 1 looks up place 0. With no controller
    // or settings, the row falls back to the plain number.
    const bool hasPlace = visuals && visuals->IsPlaceDataExists(value - 1);
    if (hasPlace) {
        if (numberTopImage) {
            numberTopImage->sprite = visuals->FindPlaceSprite(value - 1);
            numberTopImage->SetNativeSize();
        }
        if (numberTopText)
            RichTextExtensions::SetupUnderlayColor(numberTopText, visuals->FindOutlineColor(value - 1), true);
    }
    // The top badge and the plain number exclude each other. All three are switched on every call,
    // so a row that moves from place 1 to a place without data drops its badge.
    if (numberTopImage) numberTopImage->sceneObject->SetActive(hasPlace);
    if (numberTopText) numberTopText->sceneObject->SetActive(hasPlace);
    if (numberText) numberText->sceneObject->SetActive(!hasPlace);
}

void UiLeagueLeaderBoardElement::SetupShooterType(Inkvale::ShooterSkinType skin) {
    shooterSkinType = skin;
    if (!shooterImage) return;
    shooterImage->sprite = IngameData::Settings().shooterSkinsSettings->GetSkinUiSprite(skin);
    shooterImage->SetNativeSize();
}

void UiLeagueLeaderBoardElement::SetupNickName(std::string name) {
    nickName = std::move(name);
    if (nickNameText) nickNameText->SetText(nickName);
}

void UiLeagueLeaderBoardElement::SetupSkullsCount(float count) {
    skullsCount = count;
    if (skullsCountText) skullsCountText->SetText(FloatExtension::ToShortFormat(count));
}

void UiLeagueLeaderBoardElement::SetupNextLeagueAchived(bool isAchived) {
    isNextLeagueAchived = isAchived;
    if (leagueIconArrowRoot) leagueIconArrowRoot->SetActive(isAchived);
}

// Finds the controller through the proposal service and not through the row's own field, so the
// preview can be looked up before SetupController. The index counts from 0.
void UiLeagueLeaderBoardElement::SetupRewardVisual(LeagueType league, int positionIndex, const std::string& liveOpsId) {
    LeagueProposeController* leagueController = EventLookups::League(*GameServices::Instance()->ProposalService());
    const auto preview = leagueController ? leagueController->RewardController()->GetLeagueRewardPreviewData(
                                                liveOpsId, league, positionIndex)
                                          : std::nullopt;
    if (!preview) {
        CustomDebug::LogFormat(
            "Can't setup reward visual for {0}. UiLeagueRewardData is null. league = {1}, position = {2}", Name(),
            league, positionIndex);
        // Hides all roots, so rewards from an earlier setup don't remain on a row that has no
        // preview.
        for (UiLeagueLeaderBoardRewardsRootElement* root : roots) {
            if (root) root->SetVisible(false);
        }
        return;
    }
    // Only the row at index 0, the first place, asks for the main reward to be left out.
    SetupRewardVisual(preview->RewardData, positionIndex == 0);
}

void UiLeagueLeaderBoardElement::SetupRewardVisual(RewardList rewards, bool shouldHideMainReward) {
    // Removes at most one reward, the first that equals the main one. The list was taken by value,
    // so the caller's copy keeps it. This check uses the row's own controller; without it nothing
    // is removed.
    if (shouldHideMainReward && controller) {
        const auto main = controller->MainRewardData();
        const auto found = std::ranges::find_if(
            rewards, [&](const auto& reward) { return main && reward && reward->IsEqualsReward(main.get()); });
        if (found != rewards.end()) rewards.erase(found);
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        UiLeagueLeaderBoardRewardsRootElement* root = roots[i];
        if (!root) continue;
        // Rewards fill the roots by index: with 3 roots and 2 rewards, the last root is hidden.
        // Rewards beyond the last root are not shown.
        const bool isShown = i < rewards.size();
        root->SetVisible(isShown);
        if (!isShown) continue;
        // The roots receive the owner type and flag as they are now. The row's setters don't pass
        // later changes on, so set both before the rewards.
        root->SetupController(controller);
        root->SetupOwnerType(ownerType);
        root->SetupNextLeagueAchived(isNextLeagueAchived);
        root->SetupRewardData(rewards[i]);
        if (rewards[i]) root->Refresh();
    }
}

int UiLeagueLeaderBoardElement::ShownRewardsCount() const {
    // Looks at each root's own active flag, so the count holds even while the row itself is
    // inactive. The pet root is not among these.
    return static_cast<int>(
        std::ranges::count_if(roots, [](const auto& root) { return root && root->sceneObject->IsActiveSelf(); }));
}

void UiLeagueLeaderBoardElement::SetupEndLeagueIcon(std::shared_ptr<RewardData> reward) {
    // A null reward changes nothing: a pet shown earlier stays, and the root is not hidden here.
    if (!reward || !endLeaguePetRewardRoot) return;
    endLeaguePetRewardRoot->SetVisible(true);
    endLeaguePetRewardRoot->SetupController(controller);
    endLeaguePetRewardRoot->SetupOwnerType(ownerType);
    endLeaguePetRewardRoot->SetupNextLeagueAchived(isNextLeagueAchived);
    endLeaguePetRewardRoot->SetupRewardData(std::move(reward));
    endLeaguePetRewardRoot->Refresh();
}

void UiLeagueLeaderBoardElement::RefreshVisual() {
    // The key is built from the current fields at each call, so a new owner type or flag shows in
    // the selectors only after another refresh.
    const LeagueRowKey key(ownerType, isNextLeagueAchived);
    for (auto& selector : selectorImages) selector.Select(key);
    for (auto& selector : selectorOutlines) selector.Select(key);
    for (auto& selector : selectorColors) selector.Select(key);
}

void UiLeagueLeaderBoardElement::EnableTopMask() {
    if (!mask) return;
    mask->sceneObject->SetActive(true);
    const float rowHeight = layoutElement ? layoutElement->preferredHeight : Rect().Height();
    // With centred anchors and pivots, this puts the mask's top edge maskOffset above the row's
    // top edge. For a row of 100, a mask of 60 and an offset of 5, y is 20 + 5 = 25, and the edge
    // lies at 55 against the row's 50.
    mask->SetAnchoredPosition({mask->AnchoredPosition().x, (rowHeight - mask->Height()) * 0.5f + maskOffset});
    mask->SetLocalEulerAngles({0, 0, 180});
}

void UiLeagueLeaderBoardElement::EnableBottomMask() {
    if (!mask) return;
    mask->sceneObject->SetActive(true);
    const float rowHeight = layoutElement ? layoutElement->preferredHeight : Rect().Height();
    // The mirror image of the top case: the same sizes give -20 - 5 = -25. The rotation is written
    // in both methods because one mask serves both edges.
    mask->SetAnchoredPosition({mask->AnchoredPosition().x, (mask->Height() - rowHeight) * 0.5f - maskOffset});
    mask->SetLocalEulerAngles({0, 0, 0});
}

void UiLeagueLeaderBoardElement::CopyFrom(const UiLeagueLeaderBoardElement& other) {
    // Both are assigned before any setup call, because the place badge, league icon and rewards
    // below are looked up with them.
    controller = other.controller;
    ownerType = other.ownerType;
    SetupNumber(other.number);
    SetupNickName(other.nickName);
    SetupSkullsCount(other.skullsCount);
    SetupShooterType(other.shooterSkinType);
    SetupLeagueType(other.leagueType);
    SetupNextLeagueAchived(other.isNextLeagueAchived);
    // Rewards are looked up again from the league and place, not copied from the other row's
    // roots; number 3 asks for index 2. The flag set just above is already in place for the roots.
    // The pet root and the mask are not copied.
    SetupRewardVisual(other.leagueType, other.number - 1, controller ? controller->CurrentLiveOpsId() : std::string());
    RefreshVisual();
}

}  // namespace Inkvale
