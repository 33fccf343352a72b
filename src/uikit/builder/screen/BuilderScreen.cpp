/*
 * Shows the builder's buttons and unlock panel when the service's events ask for them, and sends
 * the player's presses back through those events. A request for an item opens the panel, which
 * makes one cell per variant. A cell reports its selection first and its hammer click or video
 * result second; the panel then spends the price, unlocks the variant and raises Finished, on
 * which the screen fades it out. Fades carry their canvas group as id, so a later call can kill
 * them by it. Listeners added on enable come off on disable, and the service is looked up at each
 * use because it may be null.
 */
#include "uikit/builder/screen/BuilderScreen.h"

#include <stdexcept>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/services/Services.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/decor/BuilderDecor.h"
#include "uikit/builder/decor/BuilderDecorations.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderTrophies.h"
#include "uikit/builder/service/IBuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"
#include "uikit/screens/RewardedVideoButtons.h"

namespace Inkvale::UiKit {

namespace {

// Null without a service. The pointer is not owned and the Ref is dropped on return, so callers
// use it at once and don't store it.
BuilderEvents* Hub() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    return service ? &service->Events() : nullptr;
}

}  // namespace

// Cell

void BuilderVariantCell::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("variantImage", variantImage);
    visit("selectionAnimator", selectionAnimator);
    visit("selectButton", selectButton);
    visit("actionButtonGo", actionButtonGo);
    visit("priceLabel", priceLabel);
}

// Both action buttons are looked up on the same object, so null means either that actionButtonGo
// is unset or that it lacks this component.
RewardedVideoAdvertisingButton* BuilderVariantCell::GetRewardedVideoButton() const {
    return actionButtonGo ? actionButtonGo->GetComponent<RewardedVideoAdvertisingButton>().Get() : nullptr;
}

Button* BuilderVariantCell::GetHammersButton() const {
    return actionButtonGo ? actionButtonGo->GetComponent<Button>().Get() : nullptr;
}

void BuilderVariantCell::Initialize(const std::string& itemId, const ItemVariant& newVariant,
                                    const std::string& placement, std::function<void()> hammer,
                                    std::function<void(AdActionResultType)> reward) {
    // The cell keeps its own copy because Dispose reads unlockType from it to undo the matching
    // subscription, and the panel reads the variant id from it when unlocking.
    variant = newVariant;
    if (variantImage) variantImage->sprite = variant.sprite.GetAsset<Sprite>();
    // The price comes from the item, not the variant, so all cells of one item show the same
    // number.
    if (priceLabel) priceLabel->SetText(std::to_string(BuilderData::Instance()->GetItemData(itemId).Price()));
    onHammer = std::move(hammer);
    onReward = std::move(reward);
    rewardedVideoPlacement = placement;
    // Only the button that fits the unlock type is wired. If that component is missing, the cell
    // can still be selected through selectButton but offers no way to build.
    switch (variant.unlockType) {
        case ItemUnlockType::Hammers:
            if (Button* button = GetHammersButton()) button->OnClick.Add(this, &BuilderVariantCell::OnHammerClicked);
            break;
        case ItemUnlockType::RewardedVideo:
            if (RewardedVideoAdvertisingButton* button = GetRewardedVideoButton()) {
                button->Initialize(placement);
                button->OnRewardedVideoButtonShow.Add(this, &BuilderVariantCell::OnRewardedVideoShown);
            }
            break;
        default: throw std::logic_error("BuilderVariantCell: variant '" + variant.variantId + "' has no unlock type");
    }
}

// Undoes what Initialize wired, choosing by the stored variant, so it must follow an Initialize
// that succeeded; an unlock type outside the two cases throws here as well.
void BuilderVariantCell::Dispose() {
    switch (variant.unlockType) {
        case ItemUnlockType::Hammers:
            if (Button* button = GetHammersButton()) button->OnClick.Remove(this, &BuilderVariantCell::OnHammerClicked);
            break;
        case ItemUnlockType::RewardedVideo:
            if (RewardedVideoAdvertisingButton* button = GetRewardedVideoButton()) {
                // Stopping the request and dropping the listener keeps a late video result from
                // reaching the panel through a cell that is about to be destroyed.
                button->StopRewardRequest();
                button->OnRewardedVideoButtonShow.Remove(this, &BuilderVariantCell::OnRewardedVideoShown);
            }
            break;
        default: throw std::logic_error("BuilderVariantCell: variant '" + variant.variantId + "' has no unlock type");
    }
}

void BuilderVariantCell::SetSelected(bool selected) {
    isSelected = selected;
    if (selectionAnimator) selectionAnimator->SetBool("IsSelected", selected);
}

void BuilderVariantCell::OnEnable() {
    if (selectButton) selectButton->OnClick.Add(this, &BuilderVariantCell::OnSelectClicked);
}

void BuilderVariantCell::OnDisable() {
    if (selectButton) selectButton->OnClick.Remove(this, &BuilderVariantCell::OnSelectClicked);
}

// The selection must be raised first: the panel's SelectCell sets selectedCell from it, and the
// hammer callback then unlocks whatever selectedCell holds. In the reverse order, the previously
// selected variant would be built, or none.
void BuilderVariantCell::OnHammerClicked() {
    SelectClick.Raise(this);
    if (onHammer) onHammer();
}

// Selects before reporting, for the same reason as the hammer click. The result is passed on
// whatever it is, so a failed video still leaves this cell selected; the panel decides what counts
// as success.
void BuilderVariantCell::OnRewardedVideoShown(AdActionResultType result) {
    SelectClick.Raise(this);
    if (onReward) onReward(result);
}

// Panel

void BuilderUnlockPanel::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("canvasGroup", canvasGroup);
    visit("variantCellsRoot", variantCellsRoot);
    visit("hammerVariantCells", hammerVariantCells);
    visit("rewardedVariantCells", rewardedVariantCells);
}

void BuilderUnlockPanel::Show() {
    sceneObject->SetActive(true);
    if (!canvasGroup) return;
    // A fade left over from an animated Hide would switch the object off when it completes, so it
    // is killed before the new fade starts from alpha 0.
    Tweens::Kill(canvasGroup.Get());
    canvasGroup->interactable = true;
    canvasGroup->alpha = 0;
    Tweens::Fade(canvasGroup.Get(), 1, 0.3f).SetId(canvasGroup.Get());
}

// Without a canvas group there is nothing to fade, so the object goes inactive at once even when
// isAnimated is true.
void BuilderUnlockPanel::Hide(bool isAnimated) {
    if (!canvasGroup) {
        sceneObject->SetActive(false);
        return;
    }
    Tweens::Kill(canvasGroup.Get());
    // Input is cut before the fade begins, so the buttons can't be pressed again while the panel
    // is still visible.
    canvasGroup->interactable = false;
    if (isAnimated) {
        Tweens::Fade(canvasGroup.Get(), 0, 0.3f)
            .OnComplete({this, [this] { sceneObject->SetActive(false); }})
            .SetId(canvasGroup.Get());
        return;
    }
    canvasGroup->alpha = 0;
    sceneObject->SetActive(false);
}

// Rebuilds the list from scratch, even for the same item, and leaves no cell selected. An item
// with two Hammers variants and one RewardedVideo variant gives three cells, in the order of the
// item's variants.
void BuilderUnlockPanel::SetItemId(const std::string& newItemId) {
    DisposeVariantCells();
    itemId = newItemId;
    Transform* parent = variantCellsRoot ? static_cast<Transform*>(variantCellsRoot.Get()) : transform;
    for (const ItemVariant& variant : BuilderData::Instance()->GetItemData(itemId).variants) {
        // Everything that isn't Hammers takes the rewarded template here; Initialize is what
        // rejects an unlock type that is neither of the two.
        const Ref<BuilderVariantCell>& original =
            variant.unlockType == ItemUnlockType::Hammers ? hammerVariantCells : rewardedVariantCells;
        if (!original) throw std::logic_error("BuilderUnlockPanel: no cell template for variant " + variant.variantId);
        const Ref<BuilderVariantCell> cell = Instantiate(original, parent);
        cell->sceneObject->SetActive(true);
        // The callbacks hold a bare pointer to this panel, which is why OnDestroy disposes the
        // cells.
        cell->Initialize(
            itemId, variant, std::string(RewardedVideoPlacement), [this] { OnHammer(); },
            [this](AdActionResultType result) { OnReward(result); });
        cell->SelectClick.Add(this, &BuilderUnlockPanel::SelectCell);
        variantCells.push_back(cell);
    }
}

// Picking the selected cell again returns early, so the preview and its sound are not repeated and
// a video request running on that cell is not stopped.
void BuilderUnlockPanel::SelectCell(BuilderVariantCell* cell) {
    if (cell == selectedCell.Get()) return;
    // Leaving a rewarded cell cancels its pending request, then initializes its button again with
    // the same placement so that it can be used if the player comes back to it.
    if (selectedCell && selectedCell->Variant().unlockType == ItemUnlockType::RewardedVideo) {
        if (RewardedVideoAdvertisingButton* button = selectedCell->GetRewardedVideoButton()) {
            button->StopRewardRequest();
            button->Initialize(std::string(RewardedVideoPlacement));
        }
    }
    selectedCell = cell;
    for (const Ref<BuilderVariantCell>& each : variantCells)
        if (each) each->SetSelected(each.Get() == cell);
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return;
    // The highlight above works without a service; the preview and the sound need one. The sound
    // also needs a sound manager and the builder settings.
    service->Events().PreviewItemVariant({itemId, cell->Variant().variantId});
    if (const Ref<ISoundManager> sounds = Services::SoundManager(); sounds && service->Settings())
        sounds->Play(service->Settings()->BuildingPreviewSoundKey());
}

void BuilderUnlockPanel::OnHammer() {
    UnlockSelectedVariant();
}

// Anything but Success ends here with nothing spent or unlocked. The selection is set by then,
// because the cell raises SelectClick before it reports its result.
void BuilderUnlockPanel::OnReward(AdActionResultType result) {
    if (result != AdActionResultType::Success || !selectedCell) return;
    if (const Ref<IBuilderService> service = IBuilderService::Service())
        service->Events().UnlockItemForRewardedVideo(
            {std::string(RewardedVideoPlacement),
             RewardedVideoRewards::GetWithBuilderItemVariant(itemId, selectedCell->Variant().variantId)});
    UnlockSelectedVariant();
}

// Shared end of the hammer and video paths. Finished is raised last, after the unlock, since the
// screen answers it by hiding this panel. Without a service or a selected cell nothing happens and
// the panel stays open.
void BuilderUnlockPanel::UnlockSelectedVariant() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service || !selectedCell) return;
    if (service->Settings()) service->Settings()->SpendMoney(BuilderData::Instance()->GetItemData(itemId).price);
    service->UnlockService().UnlockItem(itemId, selectedCell->Variant().variantId);
    Finished.Raise(this);
}

// Each cell is unhooked and disposed before its object is destroyed, because Dispose still needs
// the button components. Clearing selectedCell makes a later unlock call do nothing until a new
// cell is picked.
void BuilderUnlockPanel::DisposeVariantCells() {
    for (const Ref<BuilderVariantCell>& cell : variantCells) {
        if (!cell) continue;
        cell->SelectClick.Remove(this, &BuilderUnlockPanel::SelectCell);
        cell->Dispose();
        Destroy(cell->sceneObject);
    }
    variantCells.clear();
    selectedCell = nullptr;
}

void BuilderUnlockPanel::OnDestroy() {
    DisposeVariantCells();
    if (canvasGroup) Tweens::Kill(canvasGroup.Get());
}

// Touch zone

void BuilderScreenTouchZone::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("touchZoneEventTrigger", touchZoneEventTrigger);
}

void BuilderScreenTouchZone::OnEnable() {
    if (!touchZoneEventTrigger) return;
    touchZoneEventTrigger->On(EventTriggerType::PointerDown).Add(this, &BuilderScreenTouchZone::OnPointerDown);
    touchZoneEventTrigger->On(EventTriggerType::PointerUp).Add(this, &BuilderScreenTouchZone::OnPointerUp);
}

// Ending the touch here closes a press that is still held when the zone is disabled, since its
// pointer-up would no longer be heard.
void BuilderScreenTouchZone::OnDisable() {
    if (touchZoneEventTrigger)
        for (const EventTriggerType type : EnumValues<EventTriggerType>())
            if (EventTrigger::Entry* entry = touchZoneEventTrigger->FindEntry(type)) entry->Clear();
    EndTouch();
}

// The flag keeps begin and end in pairs: down, down, up gives one BeginTouch and one EndTouch on
// the events.
void BuilderScreenTouchZone::BeginTouch() {
    if (isTouching) return;
    isTouching = true;
    if (BuilderEvents* hub = Hub()) hub->BeginTouch();
}

void BuilderScreenTouchZone::EndTouch() {
    if (!isTouching) return;
    isTouching = false;
    if (BuilderEvents* hub = Hub()) hub->EndTouch();
}

// Screen

void BuilderScreen::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("continueButtonCanvasGroup", continueButtonCanvasGroup);
    visit("continueButton", continueButton);
    visit("closeButton", closeButton);
    visit("unlockPanel", unlockPanel);
    visit("newTrophyUnlockPanel", newTrophyUnlockPanel);
}

void BuilderScreen::SetContinueVisible(bool visible) {
    if (continueButtonCanvasGroup) continueButtonCanvasGroup->sceneObject->SetActive(visible);
}

// The panel is hidden without a fade so that it isn't seen before an item is requested.
void BuilderScreen::Awake() {
    UiScreen::Awake();
    SetContinueVisible(false);
    if (closeButton) closeButton->sceneObject->SetActive(false);
    if (unlockPanel) unlockPanel->Hide(false);
}

void BuilderScreen::OnEnable() {
    if (continueButton) continueButton->OnClick.Add(this, &BuilderScreen::OnContinueClicked);
    if (closeButton) closeButton->OnClick.Add(this, &BuilderScreen::OnCloseClicked);
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (service) {
        service->Events().ContinueButtonRequested.Add(this, &BuilderScreen::OnContinueButtonRequested);
        service->Events().CloseButtonRequested.Add(this, &BuilderScreen::OnCloseButtonRequested);
        service->Events().ItemUnlockPanelRequested.Add(this, &BuilderScreen::OnItemUnlockPanelRequested);
    }
    // Each enable starts with both buttons hidden, whatever was showing before; they come back
    // only when an event asks for them.
    SetContinueVisible(false);
    if (closeButton) closeButton->sceneObject->SetActive(false);
    // The decor list is active only in FreeLook. The mode is read just here, so a change made
    // while the screen is enabled doesn't reach the list through this code.
    if (const Ref<BuilderDecorations> decorations = sceneObject->GetComponent<BuilderDecorations>())
        decorations->SetActive(service && service->Mode() == BuilderMode::FreeLook);
}

void BuilderScreen::OnDisable() {
    if (continueButton) continueButton->OnClick.Remove(this, &BuilderScreen::OnContinueClicked);
    if (closeButton) closeButton->OnClick.Remove(this, &BuilderScreen::OnCloseClicked);
    if (const Ref<IBuilderService> service = IBuilderService::Service()) {
        service->Events().ContinueButtonRequested.Remove(this, &BuilderScreen::OnContinueButtonRequested);
        service->Events().CloseButtonRequested.Remove(this, &BuilderScreen::OnCloseButtonRequested);
        service->Events().ItemUnlockPanelRequested.Remove(this, &BuilderScreen::OnItemUnlockPanelRequested);
    }
    UiScreen::OnDisable();
}

// Finished is subscribed per panel request, not on enable, so it is released here in case the
// screen goes away before the panel has finished.
void BuilderScreen::OnDestroy() {
    if (continueButtonCanvasGroup) Tweens::Kill(continueButtonCanvasGroup.Get());
    if (unlockPanel) unlockPanel->Finished.Remove(this, &BuilderScreen::OnPanelFinished);
}

// Activates the object before fading it in from alpha 0. Without a canvas group nothing is shown.
void BuilderScreen::ShowContinueButton() {
    if (!continueButtonCanvasGroup) return;
    SetContinueVisible(true);
    continueButtonCanvasGroup->alpha = 0;
    Tweens::Fade(continueButtonCanvasGroup.Get(), 1, 0.3f).SetId(continueButtonCanvasGroup.Get());
}

void BuilderScreen::OnContinueButtonRequested() {
    if (closeButton) closeButton->sceneObject->SetActive(false);
    ShowContinueButton();
}

// Counterpart of OnContinueButtonRequested: each handler hides the other's button, so Continue and
// Close don't show together. The running Continue fade is killed as well.
void BuilderScreen::OnCloseButtonRequested() {
    if (continueButtonCanvasGroup) Tweens::Kill(continueButtonCanvasGroup.Get());
    SetContinueVisible(false);
    if (closeButton) closeButton->sceneObject->SetActive(true);
}

void BuilderScreen::OnItemUnlockPanelRequested(const std::string& itemId) {
    if (!unlockPanel) return;
    unlockPanel->Show();
    unlockPanel->SetItemId(itemId);
    unlockPanel->Finished.Add(this, &BuilderScreen::OnPanelFinished);
}

// The listener is dropped because each request adds it anew; left in place, it would pile up over
// several items. The cells survive the fade and are disposed by the next SetItemId or when the
// panel is destroyed.
void BuilderScreen::OnPanelFinished(BuilderUnlockPanel* panel) {
    panel->Finished.Remove(this, &BuilderScreen::OnPanelFinished);
    panel->Hide(true);
}

void BuilderScreen::OnContinueClicked() {
    // Hidden before the click is announced, so that a listener asking for the button again during
    // ClickContinue isn't overruled afterwards.
    SetContinueVisible(false);
    if (BuilderEvents* hub = Hub()) hub->ClickContinue();
}

void BuilderScreen::OnCloseClicked() {
    if (BuilderEvents* hub = Hub()) hub->ClickClose();
}

// Entry button

void BuilderButton::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("button", button);
    visit("notificationIcon", notificationIcon);
}

// The mark is worked out only on enable, so decor that becomes new while the button is showing
// appears on it at the next enable. Without a service it is hidden.
void BuilderButton::OnEnable() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (notificationIcon) notificationIcon->sceneObject->SetActive(service && service->DecorService().IsNewObjects());
    if (button) button->OnClick.Add(this, &BuilderButton::OnClicked);
}

void BuilderButton::OnDisable() {
    if (button) button->OnClick.Remove(this, &BuilderButton::OnClicked);
}

}  // namespace Inkvale::UiKit
