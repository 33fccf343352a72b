/*
 * Puts the main menu together and drives it from showing to hiding. Initialize gathers the
 * widgets, makes the layout and the features' steps, and subscribes to changes of currency and
 * skins. Show locks forced proposals, enables the layout and plays the queue of proposals, whose
 * end decides whether the lock is released. Once the entries have been laid out, the screen also
 * tells the pet which parts of the view they cover. Calls that concern buttons or the lock go to
 * the current layout, which is looked up anew each time.
 */
#include "ui/menu/main/UiMainMenuScreen.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/level/GameModeExtension.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/skins/PetSkinType.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/data/AdPlacementType.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/widgets/MenuEntries.h"
#include "gameflow/proposal/widgets/UiProposal.h"
#include "levels/camera/IngameCamera.h"
#include "levels/finishers/FinisherSteps.h"
#include "pets/actor/Pet.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsRestoreController.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/menu/MenuUtility.h"
#include "ui/menu/main/IMainMenuBehaviour.h"
#include "ui/menu/main/MainMenuProposeSteps.h"
#include "ui/menu/main/UiModeProgress.h"

namespace Inkvale {

namespace {

PlayerCurrencyData& Balances() {
    return *GameServices::Instance()->PlayerStatisticService()->CurrencyData();
}

/// A pet that was only lent for a trial must not follow the player into the menu.
void DropUnownedPet() {
    PlayerData& player = MenuUtility::Player();
    const PetSkinType pet = player.CurrentPetSkin();
    if (pet != PetSkinType::None && !GameServices::Instance()->ShopService()->PetSkins()->IsBought(pet))
        player.SetCurrentPetSkin(PetSkinType::None);
}

}  // namespace

void UiMainMenuScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("uiHudTopSelector", uiHudTopSelector);
    visit("currentLevelText", currentLevelText);
    visit("uiModeProgress", uiModeProgress);
    visit("fadeImage", fadeImage);
    visit("combinedCollectionData", combinedCollectionData);
}

void UiMainMenuScreen::ClipMethods(ClipCall& call) {
    AnimatorScreen::ClipMethods(call);
    call.Offer("AnimationShowScreenFinish", this, &UiMainMenuScreen::AnimationShowScreenFinish);
}

// The order matters: the widgets are placed before the layout copies its data, and the layout
// exists before the skin events are connected, since their handler enables it.
void UiMainMenuScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    DropUnownedPet();
    fadeImage->sceneObject->SetActive(false);
    rewardProposeSequence.Initialize();
    // The entries that features register join the template's own before the behaviour that runs them is made.
    MenuEntries::Place(*transform, combinedCollectionData.uiProposals);
    behaviours[MainMenuScreenState::CombinedCollection] =
        Make<MainMenuCombinedCollectionBehaviour>(combinedCollectionData, this);
    MenuUtility::StartHud(uiHudTopSelector);

    PlayerData& player = MenuUtility::Player();
    Balances().OnAnyCurrencyCountChanged.Add(this, &UiMainMenuScreen::CurrencyData_OnAnyCurrencyCountChanged);
    player.OnShooterSkinSetted.Add(this, &UiMainMenuScreen::RefreshModeVisual);
    player.OnPetSkinSetted.Add(this, &UiMainMenuScreen::RefreshModeVisual);
    // The features' steps are made once here and kept, while each Show appends the same objects to
    // the queue again.
    stepsBeforeWidgets = MainMenuProposeSteps::MakeAll(this, MainMenuProposeSteps::Place::BeforeWidgets);
    stepsAfterWidgets = MainMenuProposeSteps::MakeAll(this, MainMenuProposeSteps::Place::AfterWidgets);
    // These two events belong to the class and not to one widget, so they can outlive this screen
    // and Deinitialize has to take its handlers off them.
    UiProposal::OnShouldDeinitializeButtons.Add(this, &UiMainMenuScreen::DeinitializeButtons);
    UiProposal::OnShouldInitializeButtons.Add(this, &UiMainMenuScreen::InitializeButtons);

    // This may equip the pet, and so refresh the layout before the screen is shown.
    GameServices::Instance()->PetsService()->RestoreController()->TryRestoreDefaultPet();
    RefreshLevelText();
    uiModeProgress->Refresh(player.LastPlayedMode());
}

// The lock is set before the layout is enabled, because enabling schedules an attempt to force a
// proposal. While the queue is still playing, that attempt finds the lock and does nothing.
void UiMainMenuScreen::Show() {
    AnimatorScreen::Show();
    SetForceProposeLocked(true);
    RefreshModeVisual();
    ProposeAllLiveOps();
    StartRoutine(KeepPetClearOfEntriesRoutine());
}

void UiMainMenuScreen::Hide() {
    Pet::KeepClearOf({}, std::nullopt);
    AnimatorScreen::Hide();
}

// Once the entries that show have been laid out.
Routine UiMainMenuScreen::KeepPetClearOfEntriesRoutine() {
    co_await Wait::EndOfFrame();
    KeepPetClearOfEntries();
}

// Measures in the level's world space which rectangles the visible entries cover and how much room
// is left between their columns, and gives both to Pet. Without a camera or canvas it returns
// early and what was set before stays.
void UiMainMenuScreen::KeepPetClearOfEntries() {
    const Ref<IngameCamera> ingame = IngameCamera::InstanceIfExist();
    if (!ingame || !ingame->GetCamera() || !mainCanvas) return;
    const Camera& camera = *ingame->GetCamera();
    const Canvas& canvas = mainCanvas->RootCanvas();
    // Takes each corner from the canvas to the screen and from there into the camera's world, then
    // spans the smallest upright rectangle around them. The limits start at the opposite extremes,
    // so the first corner replaces both.
    const auto inWorld = [&](const RectTransform& rect) {
        Vector2 low(std::numeric_limits<float>::max());
        Vector2 high(std::numeric_limits<float>::lowest());
        for (const Vector3& corner : rect.WorldCorners()) {
            const Vector2 world = camera.ScreenToWorldPoint(canvas.WorldToScreen(Vector2(corner)));
            low = glm::min(low, world);
            high = glm::max(high, world);
        }
        return Rect::FromMinMax(low, high);
    };
    std::vector<Rect> covered;
    // Each column that shows an entry bounds the room between the columns on its side.
    std::vector<const RectTransform*> columns;
    for (const UiProposal* widget : combinedCollectionData.uiProposals) {
        // A hidden entry covers nothing, and a column that has only hidden entries does not narrow
        // the room either.
        if (widget == nullptr || !widget->sceneObject->IsActiveInHierarchy()) continue;
        const auto* entry = dynamic_cast<const RectTransform*>(widget->transform);
        const auto* column = entry != nullptr ? dynamic_cast<const RectTransform*>(entry->Parent()) : nullptr;
        if (column == nullptr) continue;
        covered.push_back(inWorld(*entry));
        // Several entries share a column, which needs to be measured only once.
        if (std::ranges::find(columns, column) == columns.end()) columns.push_back(column);
    }
    const Rect visible = camera.VisibleRect();
    float left = visible.x;
    float right = visible.XMax();
    for (const RectTransform* column : columns) {
        const Rect whole = inWorld(*column);
        // The side is chosen by the column's centre. If the view runs from -5 to 5, a column from
        // -5 to -3.5 moves the left edge to -3.5 and one from 3.5 to 5 moves the right edge to
        // 3.5, which leaves a room 7 wide. A column exactly in the middle counts as right.
        if (whole.Center().x < visible.Center().x)
            left = std::max(left, whole.XMax());
        else
            right = std::min(right, whole.x);
    }
    // The level's number and the chapter's dots above the shooter, which a pet that rises over the shooter's shoulder
    // must stay below.
    for (const Transform* above : {currentLevelText->transform, uiModeProgress->transform}) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(above);
            rect != nullptr && above->sceneObject->IsActiveInHierarchy())
            covered.push_back(inWorld(*rect));
    }
    // The room is narrowed only sideways and keeps the full height of the view; the covered
    // rectangles account for what lies above.
    Pet::KeepClearOf(std::move(covered), Rect::FromMinMax({left, visible.y}, {right, visible.YMax()}));
}

// Takes off the handlers before the layouts and the queue are shut down, so that a change of skin
// or a widget's event can no longer reach a layout that is being taken apart.
void UiMainMenuScreen::Deinitialize() {
    Pet::KeepClearOf({}, std::nullopt);
    Balances().OnAnyCurrencyCountChanged.RemoveAll(this);
    MenuUtility::Player().OnShooterSkinSetted.RemoveAll(this);
    MenuUtility::Player().OnPetSkinSetted.RemoveAll(this);
    UiProposal::OnShouldDeinitializeButtons.RemoveAll(this);
    UiProposal::OnShouldInitializeButtons.RemoveAll(this);

    uiHudTopSelector.ActualUiHudTop()->DeinitializeCurrencyRefresh();
    uiModeProgress->Deinitialize();
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    for (const auto& [state, behaviour] : behaviours) behaviour->Deinitialize();
    rewardProposeSequence.Deinitialize();
    AnimatorScreen::Deinitialize();
}

void UiMainMenuScreen::InitializeButtons() {
    if (IMainMenuBehaviour* behaviour = CurrentBehaviour()) behaviour->InitializeButtons();
}

void UiMainMenuScreen::DeinitializeButtons() {
    if (IMainMenuBehaviour* behaviour = CurrentBehaviour()) behaviour->DeinitializeButtons();
}

// Also the handler for a new shooter or pet skin. Every layout is disabled first, the current one
// included, so its widgets start afresh and no two layouts show at once.
void UiMainMenuScreen::RefreshModeVisual() {
    RefreshLevelText();
    IMainMenuBehaviour* current = CurrentBehaviour();
    if (current == nullptr) return;

    for (const auto& [state, behaviour] : behaviours) behaviour->Disable();
    current->Enable();
    MenuUtility::MoveCamera(current->GetCameraOffsetSettings());
}

void UiMainMenuScreen::RefreshLevelText() {
    currentLevelText->SetParameters(GameModeExtension::UiHeaderText(MenuUtility::Player().LastPlayedMode()));
}

void UiMainMenuScreen::ShowUiHudTop() {
    uiHudTopSelector.ActualUiHudTop()->Show();
}

void UiMainMenuScreen::HideUiHudTop() {
    uiHudTopSelector.ActualUiHudTop()->Hide();
}

void UiMainMenuScreen::RefreshActualUiHudTop(float duration) {
    uiHudTopSelector.ActualUiHudTop()->RefreshCurrencyVisual(duration);
}

// The skin screen is opened from the callback of hiding, and the advertisement is requested from
// the callback of showing that screen, so the three follow one another.
void UiMainMenuScreen::ShowSkinScreen(ScreenType skinScreenType) {
    Hide([skinScreenType] {
        Ui::UiScreenManager::Instance()->ForceShowScreen(
            skinScreenType, [] { FinisherSteps::ShowInterstitial(AdPlacementType::GalleryOpen, nullptr); });
    });
}

float UiMainMenuScreen::ScaleFactor() const {
    return mainCanvas->ScaleFactor();
}

// The first layout that says it is available wins. The combined layout inherits an answer of true,
// so the fallback is reached only while no layout has been made.
MainMenuScreenState UiMainMenuScreen::CurrentMainMenuScreenState() const {
    for (const auto& [state, behaviour] : behaviours) {
        if (behaviour->IsMechanicAvailable()) return behaviour->ScreenState();
    }
    CustomDebug::Log("No find Available MainMenuBehaviour");
    return MainMenuScreenState::CombinedCollection;
}

// Gives null when no layout is stored for the state, which is why the callers check the result
// before they use it.
IMainMenuBehaviour* UiMainMenuScreen::CurrentBehaviour() const {
    const MainMenuScreenState state = CurrentMainMenuScreenState();
    if (const auto* behaviour = behaviours.Find(state)) return behaviour->get();
    CustomDebug::LogFormat("No find MainMenuBehaviour for state {0}", state);
    return nullptr;
}

// Fills the queue with the features' early steps, then the widgets in their list order, then the
// late steps, and plays it. At the end the lock stays if any feature still wants to propose, and
// is otherwise released so that widgets may force themselves. The handler is added on every Show,
// because the queue clears its handlers after raising them.
void UiMainMenuScreen::ProposeAllLiveOps() {
    // The lock is decided first, before the events' own handlers of the queue's end run.
    rewardProposeSequence.OnComplete.Add(this, [this] {
        const auto needsAny = [](const auto& steps) { return steps->NeedsAnyPropose(); };
        SetForceProposeLocked(std::ranges::any_of(stepsBeforeWidgets, needsAny) ||
                              std::ranges::any_of(stepsAfterWidgets, needsAny));
    });
    for (const auto& steps : stepsBeforeWidgets) steps->Append(rewardProposeSequence);
    for (UiProposal* proposal : combinedCollectionData.uiProposals) rewardProposeSequence.Append(proposal);
    for (const auto& steps : stepsAfterWidgets) steps->Append(rewardProposeSequence);
    // If no step waits for the player, the whole queue can end within this call, and the lock is
    // then decided before Show returns.
    rewardProposeSequence.Play();
}

void UiMainMenuScreen::SetForceProposeLocked(bool isLocked) {
    if (IMainMenuBehaviour* behaviour = CurrentBehaviour()) behaviour->SetAnyForceProposeActive(isLocked);
}

}  // namespace Inkvale
