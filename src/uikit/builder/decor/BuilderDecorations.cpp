/*
 * Builds the list of decor cells, keeps it sorted by status and lets one cell at a time preview
 * its next piece. Enabling the list creates cells from the service's decor objects and subscribes
 * to the builder's events; disabling removes those subscriptions. A click in a cell goes to its
 * DecorObject, which does the opening, and the cell then redraws from the new Status. A preview is
 * announced through the decor events, and the list answers by closing the previews of other cells.
 * The ad placement's state decides whether the list can show at all and whether pieces are free or
 * cost a video.
 */
#include "uikit/builder/decor/BuilderDecorations.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/contracts/IAbTestService.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/Services.h"
#include "uikit/builder/decor/BuilderAbTestData.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/service/IBuilderService.h"
#include "uikit/screens/RewardedVideoButtons.h"

namespace Inkvale::UiKit {

// Cell

void DecorCell::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("getButton", getButton);
    visit("previewButton", previewButton);
    visit("adsGetButton", adsGetButton);
    visit("incompleteRoot", incompleteRoot);
    visit("completeRoot", completeRoot);
    visit("lockedRoot", lockedRoot);
    visit("progressSlider", progressSlider);
    visit("progressLabels", progressLabels);
    visit("icons", icons);
}

DecorObjectStatus DecorCell::Status() const {
    return decorObject ? decorObject->Status : DecorObjectStatus::None;
}

// Reads the data cached by Initialize, so before that call a cell is not in preview mode.
bool DecorCell::IsPreviewMode() const {
    return abData && abData->IsDecorPreviewAvailable();
}

void DecorCell::SetGetButtonsVisible(bool free, bool rewarded) {
    if (getButton) getButton->sceneObject->SetActive(free);
    if (adsGetButton) adsGetButton->sceneObject->SetActive(rewarded);
}

void DecorCell::Initialize(DecorObject* object, RewardedVideoShowingAdsState state) {
    decorObject = object;
    for (const Ref<Image>& image : icons)
        if (image) image->sprite = object->Icon();
    isFreeDecor = state == RewardedVideoShowingAdsState::FreeReward;
    const Ref<General::IAbTestService> abTests = Services::AbTestService();
    // Fetched before the first IsPreviewMode call below, which would otherwise answer from the old
    // data.
    abData = abTests ? abTests->GetTestData<IBuilderAbTestData>() : nullptr;
    if (IsPreviewMode()) {
        // In preview mode both get buttons stay hidden until PreviewItem reveals the one that
        // applies.
        SetGetButtonsVisible(false, false);
        if (previewButton) previewButton->OnClick.Add(this, &DecorCell::OnPreviewClicked);
    } else {
        SetGetButtonsVisible(isFreeDecor, !isFreeDecor);
        if (previewButton) previewButton->SetInteractable(false);
    }
    if (adsGetButton) adsGetButton->Initialize(std::string(RewardedButtonPlacement));
    UpdateVisual(object->Status);
}

void DecorCell::UpdateVisual(DecorObjectStatus status) {
    const int count = decorObject ? decorObject->ItemCount() : 0;
    const int done = decorObject ? decorObject->ItemCompletedCount() : 0;
    // An object without pieces would divide by zero, so its slider is set to 0. With 2 of 4 pieces
    // open the slider stands at 0.5 and the label reads "2/4".
    if (progressSlider) progressSlider->SetValue(count > 0 ? std::clamp(float(done) / float(count), 0.0f, 1.0f) : 0.0f);
    if (progressLabels) progressLabels->SetText(std::to_string(done) + "/" + std::to_string(count));
    const bool complete = status == DecorObjectStatus::Complete;
    const bool incomplete = status == DecorObjectStatus::Incomplete;
    if (previewButton) previewButton->SetInteractable(incomplete);
    if (incompleteRoot) incompleteRoot->SetActive(incomplete);
    if (completeRoot) completeRoot->SetActive(complete);
    // Status None also lands here, so a cell without an object looks locked.
    if (lockedRoot) lockedRoot->SetActive(!complete && !incomplete);
    // After a piece is opened this hides the get button again, so the next piece has to be
    // previewed before it can be taken.
    if (IsPreviewMode()) SetGetButtonsVisible(false, false);
}

void DecorCell::PreviewItem() {
    // A second click during a preview is ignored, which keeps the events from being raised again
    // for the same piece.
    if (isPreviewing || !decorObject || decorObject->Status == DecorObjectStatus::Locked) return;
    decorObject->PreviewItem();
    // Passes this cell along so that BuilderDecorations::OnPreviewOpened can spare it while
    // closing the others.
    if (const Ref<IBuilderService> service = IBuilderService::Service()) service->DecorEvents().PreviewOpen(this);
    SetGetButtonsVisible(isFreeDecor, !isFreeDecor);
    isPreviewing = true;
}

void DecorCell::ClosePreview() {
    if (decorObject) decorObject->ClosePreviewItem();
    SetGetButtonsVisible(false, false);
    isPreviewing = false;
}

void DecorCell::OpenItem(const std::string& placement) {
    if (!decorObject) return;
    decorObject->OpenItem(placement);
    UpdateVisual(decorObject->Status);
}

void DecorCell::OnRewardedVideoShown(AdActionResultType result) {
    // A video that ended in any other result opens nothing and leaves a running preview as it is.
    if (result != AdActionResultType::Success) return;
    OpenItem(std::string(RewardedButtonPlacement));
    // The previewed piece is now stored as open, so a later ClosePreview would act on the
    // following piece. Clearing the flag keeps the list from calling it.
    isPreviewing = false;
}

void DecorCell::OnEnable() {
    if (getButton) getButton->OnClick.Add(this, &DecorCell::OnGetClicked);
    if (adsGetButton) adsGetButton->OnRewardedVideoButtonShow.Add(this, &DecorCell::OnRewardedVideoShown);
}

void DecorCell::OnDisable() {
    if (adsGetButton) {
        // Ends the button's reward request while the cell is being disabled, along with the
        // handler that would have received the result.
        adsGetButton->StopRewardRequest();
        adsGetButton->OnRewardedVideoButtonShow.Remove(this, &DecorCell::OnRewardedVideoShown);
    }
    isPreviewing = false;
    if (getButton) getButton->OnClick.Remove(this, &DecorCell::OnGetClicked);
    if (previewButton) previewButton->OnClick.Remove(this, &DecorCell::OnPreviewClicked);
}

// List

void BuilderDecorations::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("decorCell", decorCell);
    visit("decorRoot", decorRoot);
    visit("contentRoot", contentRoot);
}

RewardedVideoShowingAdsState BuilderDecorations::PlacementState() {
    const Ref<IAdvertisingManager> ads = Services::AdvertisingManager();
    // Without an advertising manager the state is None, which keeps the whole list hidden.
    return ads ? ads->GetPlacementSettings("BuilderDecor").showAdsState : RewardedVideoShowingAdsState::None;
}

// Looks at the ad placement's state and not at IBuilderAbTestData, which governs only the preview.
bool BuilderDecorations::IsAbTestEnabled() const {
    return PlacementState() != RewardedVideoShowingAdsState::None;
}

void BuilderDecorations::SetActive(bool isActive) {
    // The root shows only if the caller asks for it, at least one object has a cell and the
    // placement is enabled, so a call with true may still hide it.
    if (decorRoot) decorRoot->SetActive(isActive && !decorObjects.empty() && IsAbTestEnabled());
}

void BuilderDecorations::OnEnable() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return;
    // Fills the list before subscribing, so the handlers find the current cells.
    UpdateCells(service->DecorService().DecorObjects());
    service->DecorEvents().DecorScrollRequest.Add(this, &BuilderDecorations::OnDecorScrollRequest);
    service->DecorEvents().PreviewOpened.Add(this, &BuilderDecorations::OnPreviewOpened);
    service->Events().TouchEnded.Add(this, &BuilderDecorations::OnTouchEnded);
}

void BuilderDecorations::OnDisable() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return;
    service->DecorEvents().DecorScrollRequest.Remove(this, &BuilderDecorations::OnDecorScrollRequest);
    service->DecorEvents().PreviewOpened.Remove(this, &BuilderDecorations::OnPreviewOpened);
    service->Events().TouchEnded.Remove(this, &BuilderDecorations::OnTouchEnded);
}

void BuilderDecorations::UpdateCells(const std::vector<DecorObject*>& objects) {
    Transform* content = contentRoot ? contentRoot.Get() : transform;
    content->SetLocalPosition(Vector3(0));
    // Includes inactive cells, which would otherwise be left behind, and removes only direct
    // children of the content, so a cell nested deeper is not destroyed on its own.
    for (const Ref<DecorCell>& cell : content->sceneObject->GetComponentsInChildren<DecorCell>(Inactive::Include))
        if (cell->transform->Parent() == content) Destroy(cell->sceneObject);
    decorObjects.clear();
    decorCells.clear();
    // Without a cell template both lists stay empty, and SetActive then hides the root.
    if (!decorCell) return;
    const RewardedVideoShowingAdsState state = PlacementState();
    for (DecorObject* object : objects) {
        // Skips null entries and objects that already have a cell, so an object is shown once.
        if (!object || std::ranges::find(decorObjects, object, &Ref<DecorObject>::Get) != decorObjects.end()) continue;
        const Ref<DecorCell> cell = Instantiate(decorCell, content);
        // Switches the copy on whatever the template's own active state is.
        cell->sceneObject->SetActive(true);
        cell->Initialize(object, state);
        decorObjects.emplace_back(object);
        decorCells.push_back(cell);
    }
    Sorting();
}

void BuilderDecorations::Sorting() {
    const auto key = [](const Ref<DecorCell>& cell) {
        switch (cell->Status()) {
            case DecorObjectStatus::Incomplete: return 0;
            case DecorObjectStatus::Complete: return 1;
            default: return 2;
        }
    };
    // The sort is stable, so cells of equal status keep the order in which the objects came.
    // Locked A, complete B, incomplete C and incomplete D become C, D, B, A.
    std::ranges::stable_sort(decorCells, {}, key);
    // The sibling indices have to follow the vector, since sorting it does not move the cells in
    // the hierarchy.
    for (int i = 0; i < static_cast<int>(decorCells.size()); ++i) decorCells[i]->transform->SetSiblingIndex(i);
}

// Closes only cells that are previewing. ClosePreview activates the next piece and plays its
// effects before shrinking it, so calling it on the other cells would flash pieces nobody had
// asked to see.
void BuilderDecorations::OnTouchEnded() {
    for (const Ref<DecorCell>& cell : decorCells)
        if (cell && cell->IsPreviewing()) cell->ClosePreview();
}

void BuilderDecorations::OnPreviewOpened(DecorCell* opened) {
    for (const Ref<DecorCell>& cell : decorCells)
        if (cell && cell.Get() != opened && cell->IsPreviewing()) cell->ClosePreview();
}

}  // namespace Inkvale::UiKit
