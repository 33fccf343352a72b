/*
 * Turns saved progress that has not been shown yet into scripted scenes in the builder, and runs
 * the free look mode. TryShowUnlock picks one pending trophy, location or item, builds a
 * BuilderSequence for it and runs it; the last step hands control to the player. Continue or Close
 * leads to Exit, which looks for the next pending unlock before it closes the builder. Camera
 * moves, panel requests and reveals pass through the shared BuilderEvents hub. Awake must run
 * before the service is used, since it makes that hub and the progress services.
 */
#include "uikit/builder/service/BuilderService.h"

#include <stdexcept>

#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "uikit/builder/camera/BuilderCamera.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/decor/BuilderDecor.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/scene/BuilderTrophies.h"
#include "uikit/builder/unlock/BuilderUnlock.h"
#include "uikit/items/UiScreenType.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/managers/UiScreenManager.h"

namespace Inkvale::UiKit {

namespace {

// Holds the service that woke last, as a fallback for Service() when none is registered. Awake
// fills it and OnDestroy empties it.
Ref<BuilderService>& LastWoken() {
    return ClassWide<Ref<BuilderService>>();
}

UiScreenManager* Screens() {
    const Ref<IUiManager> ui = Services::GetService<IUiManager>();
    return ui ? ui->ScreenManager() : nullptr;
}

/// Places the new trophy when it runs; cut short, it still leaves the trophy standing idle.
class PlaceNewTrophySequenceStep final : public BuilderSequenceStepBase {
public:
    // Prepares everything when the sequence is built, not when the step runs. The copy of the
    // trophy is made for the earned level and stays inactive until Run or Dispose shows it. With
    // no template, trophy stays null, and Run then completes without showing anything.
    PlaceNewTrophySequenceStep(IBuilderService& service, std::string type) : trophyType(std::move(type)) {
        trophiesService = &service.Trophies();
        gameEventService = &service.Events();
        trophyRoots = TrophyRoots::Instance();
        const Ref<BuilderController> builder = BuilderController::Instance();
        const Ref<SceneObject> original =
            TrophiesService::GetTemplateTrophy(trophyType, trophiesService->GetLevelTrophy(trophyType));
        if (!original) {
            Log::Warning("Builder: no trophy template for '{}' at level {}", trophyType,
                         trophiesService->GetLevelTrophy(trophyType));
            return;
        }
        trophy = Instantiate(original.Get(), builder ? builder->GameRoot() : nullptr);
        newTrophyAnimator = trophy->AddComponent<TrophyAnimator>();
        trophy->SetActive(false);
    }

    void Run() override {
        // Comes before the null check on purpose: even a trophy that cannot be shown must stop
        // being pending. Otherwise PendingTrophy would return the same type again as soon as Exit
        // looks for the next unlock.
        trophiesService->EqualizeLevelTrophy(trophyType);
        if (!trophy || !trophyRoots) {
            FireCompletedEvent();
            return;
        }
        trophy->SetActive(true);
        trophyRoots->ReplaceTrophy(trophyType, trophy.Get());
        // Resets the local pose after ReplaceTrophy, so the copy sits exactly at its parent's
        // origin, unrotated and at scale 1, whatever pose the template had.
        trophy->transform->SetLocalPosition(Vector3(0));
        trophy->transform->SetLocalRotation(Quaternion(1, 0, 0, 0));
        trophy->transform->SetLocalScale(1.0f);
        // Subscribes before the animation starts, so an exit raised at once is not missed. This
        // event is what completes the step.
        newTrophyAnimator->AppearanceExit.Add(this, &PlaceNewTrophySequenceStep::OnAppearanceExit);
        newTrophyAnimator->RunAppearanceToIdle();
        if (gameEventService) gameEventService->AppearTrophy();
        trophyRoots->PlaySpawnVfx(trophyType);
    }

    void Dispose() override {
        if (!trophy || !newTrophyAnimator) return;
        // The listener goes first, so that switching to idle cannot complete a step that is being
        // cancelled. The rest repeats the placing, because Dispose may come before Run has shown
        // the trophy.
        newTrophyAnimator->AppearanceExit.Remove(this, &PlaceNewTrophySequenceStep::OnAppearanceExit);
        trophy->SetActive(true);
        if (trophyRoots) trophyRoots->ReplaceTrophy(trophyType, trophy.Get());
        newTrophyAnimator->RunIdle();
    }

private:
    void OnAppearanceExit(TrophyAnimator*) {
        // Stops listening before completing, so a later exit of the same animator cannot complete
        // the step twice.
        newTrophyAnimator->AppearanceExit.Remove(this, &PlaceNewTrophySequenceStep::OnAppearanceExit);
        FireCompletedEvent();
    }

    std::string trophyType;
    Ref<TrophiesService> trophiesService;
    Ref<BuilderEvents> gameEventService;
    Ref<TrophyRoots> trophyRoots;
    Ref<SceneObject> trophy;
    Ref<TrophyAnimator> newTrophyAnimator;
};

/// Shows the trophy's panel until Continue; without a builder screen there is no panel and it is done at once.
class TrophyUnlockPanelSequenceStep final : public BuilderSequenceStepBase {
public:
    explicit TrophyUnlockPanelSequenceStep(std::string type) : trophyType(std::move(type)) {}

    void Run() override {
        panel = NewTrophyUnlockPanel::Create(trophyType);
        if (!panel) {
            Log::Warning("Builder: no builder screen to show the '{}' trophy's panel on", trophyType);
            FireCompletedEvent();
            return;
        }
        panel->Continue.Add(this, &TrophyUnlockPanelSequenceStep::OnContinue);
        panel->Show();
    }

    void Dispose() override { DisposePanel(); }

    // Clears the pointer after destroying the panel, so a second call does nothing. Both the
    // Continue path and Dispose end here.
    void DisposePanel() {
        if (!panel) return;
        panel->Continue.Remove(this, &TrophyUnlockPanelSequenceStep::OnContinue);
        Destroy(panel->sceneObject);
        panel = nullptr;
    }

private:
    // Completes only when the hide has ended and the panel is destroyed, so the next step starts
    // with the panel gone. Unsubscribing first keeps a second Continue during the hide from
    // starting another one.
    void OnContinue(NewTrophyUnlockPanel* shown) {
        shown->Continue.Remove(this, &TrophyUnlockPanelSequenceStep::OnContinue);
        shown->Hide([this](NewTrophyUnlockPanel*) {
            DisposePanel();
            FireCompletedEvent();
        });
    }

    std::string trophyType;
    Ref<NewTrophyUnlockPanel> panel;
};

}  // namespace

// A registered service wins; the last woken one is used only when the registry has none. The
// result is null when neither exists.
Ref<IBuilderService> IBuilderService::Service() {
    if (const Ref<IBuilderService> registered = Services::GetService<IBuilderService>()) return registered;
    const Ref<BuilderService>& last = LastWoken();
    return last ? Ref<IBuilderService>(last.Get()) : nullptr;
}

InitQueueServiceAttribute BuilderService::InitQueueService() {
    return {999, ServiceType::Of<IBuilderService>()};
}

void BuilderService::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("builderTemplate", builderTemplate);
}

// The events hub is made first because the unlock and decor services take it in their
// constructors, and the decor service takes the unlock service too. The settings go in as a
// lambda, read at each use, because Initialize may set or replace them after Awake.
void BuilderService::Awake() {
    LastWoken() = this;
    events = Make<BuilderEvents>();
    trophiesService = Make<TrophiesService>();
    decorEvents = Make<BuilderDecorEvents>();
    unlockService = Make<BuilderUnlockService>(events.get(), [this] { return settings; });
    decorService = Make<BuilderDecorService>(events.get(), decorEvents.get(), unlockService.get());
    events->BuilderShowed.Add(this, &BuilderService::OnBuilderShowed);
    events->HidePreparing.Add(this, &BuilderService::OnHidePreparing);
}

void BuilderService::OnDestroy() {
    events->BuilderShowed.Remove(this, &BuilderService::OnBuilderShowed);
    events->HidePreparing.Remove(this, &BuilderService::OnHidePreparing);
    decorService->StopListeningSubscriptionRequests();
    DisposeActiveSequence();
    // Clears the slot only if it still points here; a service that woke later has taken it over
    // and must keep it.
    if (LastWoken().Get() == this) LastWoken() = nullptr;
}

void BuilderService::OnDisable() {
    StopTutorialListening();
}

const IBuilderSettings* BuilderService::Settings() const {
    return settings;
}

// May be called again to replace the settings, and null clears them. Only settings that derive
// from Object are kept alive through settingsHold; for others the caller must keep the object
// alive as long as the service uses it.
void BuilderService::Initialize(const IBuilderSettings* newSettings) {
    settings = newSettings;
    // A flow's record is an object that its state keeps; a share of it keeps it for as long as the builder reads it.
    const auto* object = dynamic_cast<const Object*>(newSettings);
    settingsHold = object ? std::shared_ptr<const Object>(Share(const_cast<Object*>(object))) : nullptr;
}

// Makes the scene on first need and hands out the same one afterwards, also while it is hidden.
// Throws when the template is absent or has no BuilderController.
BuilderController* BuilderService::Controller() {
    if (!activeBuilder) CreateBuilder();
    return activeBuilder.Get();
}

void BuilderService::CreateBuilder() {
    if (!builderTemplate) throw std::logic_error("BuilderService: no builder template");
    // Starts before the scene is instantiated, so subscription requests raised while its objects
    // are being made already have a listener.
    decorService->StartListeningSubscriptionRequests();
    const Ref<SceneObject> root = Instantiate(builderTemplate.Get(), settings ? settings->Root() : nullptr);
    const Ref<BuilderController> controller = root->GetComponent<BuilderController>();
    if (!controller) throw std::logic_error("BuilderService: the builder template has no BuilderController");
    const BuilderData& data = *BuilderData::Instance();
    // Brings the fresh scene in line with the saved progress, with no animation. A location that
    // is in the data but not in the scene is logged and skipped, so the others are still set up.
    for (const std::string& id : data.LocationIds()) {
        LocationController* location = controller->FindLocationController(id);
        if (!location) {
            Log::Error("BuilderService: the builder scene has no location '{}'", id);
            continue;
        }
        location->InitializeLockedState(!unlockService->IsLocationUnlocked(id));
        location->ShowUnlockedItemsImmediately(
            [this](const std::string& itemId) { return unlockService->GetUnlockedVariantId(itemId); });
    }
    root->AddComponent<BuilderCameraController>();
    root->AddComponent<BuilderFreeLookCameraController>();
    // The scene starts hidden. Callers take IsBuilderActive as "the player already sees the
    // builder", so making the scene must not count as showing it.
    root->SetActive(false);
    activeBuilder = controller;
}

// The first id in the list of default locations serves as the camera's starting place and as the
// fallback when no trophy hall is found. An empty list throws, since front() would have nothing to
// return.
LocationController* BuilderService::GetFirstLocation() {
    const std::vector<std::string>& defaults = BuilderData::Instance()->LocationIdsUnlockedByDefault();
    if (defaults.empty()) throw std::logic_error("BuilderData: no location is unlocked by default");
    return Controller()->FindLocationController(defaults.front());
}

bool BuilderService::IsBuilderActive() const {
    return activeBuilder && activeBuilder->sceneObject->IsActiveSelf();
}

void BuilderService::ActivateBuilder() {
    Controller()->sceneObject->SetActive(true);
}

// A trophy is pending while its earned level differs from the level shown in the lobby. With
// levels 2 and 1 the type is returned; once the lobby level is set to 2 it is not. The first match
// in data order wins.
std::optional<std::string> BuilderService::PendingTrophy() {
    for (const std::string& type : BuilderData::Instance()->TrophyTypes())
        if (trophiesService->GetLevelTrophy(type) != trophiesService->GetLevelTrophyInLobby(type)) return type;
    return std::nullopt;
}

// Returns the first location in data order that is marked as queued and not unlocked yet. A mark
// left on an unlocked location is ignored.
std::optional<std::string> BuilderService::QueuedLocation() {
    for (const std::string& id : BuilderData::Instance()->LocationIds())
        if (!unlockService->IsLocationUnlocked(id) && unlockService->IsLocationQueued(id)) return id;
    return std::nullopt;
}

bool BuilderService::CanUnlock() {
    return PendingTrophy() && QueuedLocation() && unlockService->GetNextUnlockItemData() != nullptr;
}

// Stores the sequence before running it, so a step that calls DisposeActiveSequence reaches this
// one. The result is always true, which lets the callers chain it after their own check with &&.
bool BuilderService::RunScenario(std::shared_ptr<BuilderSequence> sequence) {
    builderSequence = std::move(sequence);
    // Held here: a step may dispose the sequence from inside its own run.
    const std::shared_ptr<BuilderSequence> running = builderSequence;
    running->Run();
    return true;
}

bool BuilderService::TryShowNewTrophyUnlock() {
    const std::optional<std::string> type = PendingTrophy();
    return type && RunScenario(CreateShowNewTrophySequence(*type));
}

bool BuilderService::TryShowNewLocationUnlock() {
    const std::optional<std::string> id = QueuedLocation();
    return id && RunScenario(CreateShowNewLocationSequence(*id));
}

bool BuilderService::TryShowNewItemUnlock() {
    const ItemData* item = unlockService->GetNextUnlockItemData();
    return item && RunScenario(CreateShowNewItemSequence(item->id));
}

// Shows at most one unlock per call: trophy first, then location, then item, as && stops at the
// first that succeeds. With a pending trophy and an affordable item, the first call shows the
// trophy; Continue leads through Exit to a second call, which shows the item if no location is
// queued.
bool BuilderService::TryShowUnlock() {
    DisposeActiveSequence();
    // Read before the attempts below, because building a sequence activates the scene and the
    // answer would then be true each time.
    const bool wasActive = IsBuilderActive();
    if (!TryShowNewTrophyUnlock() && !TryShowNewLocationUnlock() && !TryShowNewItemUnlock()) return false;
    startMode = BuilderMode::NewUnlock;
    // When one unlock follows another the builder is already on screen, so neither the screen
    // switch nor ShowBuilder is repeated.
    if (wasActive) return true;
    ShowBuilderScreen();
    events->ShowBuilder();
    return true;
}

void BuilderService::ShowBuilderScreen() {
    if (UiScreenManager* screens = Screens()) screens->HideCurrentAndShow(UiScreenType::Builder);
}

std::shared_ptr<BuilderSequence> BuilderService::CreateShowNewItemSequence(const std::string& itemId) {
    const bool wasActive = IsBuilderActive();
    ActivateBuilder();
    const std::optional<ItemQueryData> query = Controller()->QueryItem(itemId);
    if (!query) throw std::logic_error("BuilderService: no location holds the item '" + itemId + "'");
    LocationController* location = query->parentLocationController.Get();
    // Kept in a variable because UnlockLocation below changes the answer, while the later steps
    // still depend on how things stood at the start.
    const bool locationUnlocked = unlockService->IsLocationUnlocked(location->LocationId());
    // A locked location is not shown straight away: the camera starts at the first location and
    // travels to the new one in the reveal step.
    LocationController* start = locationUnlocked ? location : GetFirstLocation();
    if (!wasActive) events->ImmediateCameraMove(CameraAnchorInfo::CreateWithTransform(start->CameraAnchor()));

    auto sequence = Make<BuilderSequence>();
    if (!locationUnlocked) {
        unlockService->UnlockLocation(location->LocationId());
        sequence->AddStep(Make<ShowNewLocationSequenceStep>(location, events.get()));
    }
    sequence->AddStep([this, itemId] { events->StartItemPreview(itemId); });
    // The reveal step has already brought the camera to a location that was locked. For an
    // unlocked one, a builder that was open needs a camera move, while a builder just opened had
    // its camera placed above and needs only a short pause.
    if (locationUnlocked) {
        if (wasActive)
            sequence->AddStep(Make<MoveCameraSequenceStep>(events.get(), location->CameraAnchor()));
        else
            sequence->AddStep(Make<WaitForTimeSequenceStep>(0.5f));
    }
    sequence->AddStep(Make<MoveCameraSequenceStep>(events.get(), query->itemGroup->CameraAnchor()));
    sequence->AddStep(Make<DestroyZeroBuildingSequenceStep>(query->itemGroup));
    sequence->AddStep([this, itemId] { events->RequestItemUnlockPanel(itemId); });
    // Holds the sequence until an item is unlocked, so the steps after it run only once the
    // player's choice has been made.
    sequence->AddStep(Make<WaitForItemUnlockSequenceStep>(events.get()));
    sequence->AddStep(Make<WaitForTimeSequenceStep>(1.0f));
    sequence->AddStep(Make<MoveCameraSequenceStep>(events.get(), location->CameraAnchor()));
    sequence->AddStep(Make<WaitForTimeSequenceStep>(0.3f));
    sequence->AddStep([this] { RunFreeLookAndWaitForContinue(); });
    return sequence;
}

std::shared_ptr<BuilderSequence> BuilderService::CreateShowNewLocationSequence(const std::string& locationId) {
    const bool wasActive = IsBuilderActive();
    ActivateBuilder();
    if (!wasActive)
        events->ImmediateCameraMove(CameraAnchorInfo::CreateWithTransform(GetFirstLocation()->CameraAnchor()));
    // The unlock is saved while the sequence is being built, not when the reveal ends, so an
    // interrupted reveal does not bring the location back as queued.
    unlockService->UnlockLocation(locationId);
    LocationController* location = Controller()->FindLocationController(locationId);
    if (!location) throw std::logic_error("BuilderService: the builder scene has no location '" + locationId + "'");
    auto sequence = Make<BuilderSequence>();
    sequence->AddStep(Make<ShowNewLocationSequenceStep>(location, events.get()));
    sequence->AddStep(Make<WaitForTimeSequenceStep>(0.3f));
    sequence->AddStep([this] { RunFreeLookAndWaitForContinue(); });
    return sequence;
}

// Frames the trophy hall, then the trophy's own stand if it has an anchor, places the trophy,
// shows its panel and returns to the hall. Without a hall in the scene the first location's anchor
// takes its place.
std::shared_ptr<BuilderSequence> BuilderService::CreateShowNewTrophySequence(const std::string& trophyType) {
    const bool wasActive = IsBuilderActive();
    ActivateBuilder();
    LocationController* hall = Controller()->FindLocationController(BuilderData::Instance()->TrophiesLocationId());
    Transform* hallAnchor = hall ? hall->CameraAnchor() : GetFirstLocation()->CameraAnchor();
    auto sequence = Make<BuilderSequence>();
    // An open builder glides to the hall; a builder just opened jumps there and waits a second, so
    // the player sees the hall before anything moves.
    if (wasActive) {
        sequence->AddStep(Make<MoveCameraSequenceStep>(events.get(), hallAnchor));
    } else {
        events->ImmediateCameraMove(CameraAnchorInfo::CreateWithTransform(hallAnchor));
        sequence->AddStep(Make<WaitForTimeSequenceStep>(1.0f));
    }
    const Ref<TrophyRoots> roots = TrophyRoots::Instance();
    if (Transform* standAnchor = roots ? roots->GetCameraAnchor(trophyType) : nullptr)
        sequence->AddStep(Make<MoveCameraSequenceStep>(events.get(), standAnchor));
    sequence->AddStep(Make<PlaceNewTrophySequenceStep>(*this, trophyType));
    sequence->AddStep(Make<TrophyUnlockPanelSequenceStep>(trophyType));
    sequence->AddStep(Make<MoveCameraSequenceStep>(events.get(), hallAnchor));
    sequence->AddStep(Make<WaitForTimeSequenceStep>(0.3f));
    sequence->AddStep([this] { RunFreeLookAndWaitForContinue(); });
    return sequence;
}

// Moving the pointer out empties the member before Dispose runs, so a nested call returns at once,
// while the local copy keeps the sequence alive until its Dispose has ended.
void BuilderService::DisposeActiveSequence() {
    if (!builderSequence) return;
    const std::shared_ptr<BuilderSequence> sequence = std::move(builderSequence);
    sequence->Dispose();
}

void BuilderService::RunFreeLookAndWaitForContinue() {
    ActivateFreeLookModeAndWaitForExit();
    events->RequestContinueButton();
}

// Shared by the end of the unlock scenes and by StartFreeLook. It subscribes to both buttons,
// since either may end the mode; Exit removes whichever did not fire.
void BuilderService::ActivateFreeLookModeAndWaitForExit() {
    if (!IsBuilderActive()) {
        ActivateBuilder();
        events->ShowBuilder();
    }
    events->ContinueClicked.AddOnce(this, &BuilderService::OnContinueOrClose);
    events->CloseClicked.AddOnce(this, &BuilderService::OnContinueOrClose);
    events->SetCameraFreeLookActive(true);
}

void BuilderService::AssertNoneStartMode() const {
    if (startMode != BuilderMode::None) throw std::logic_error("");
}

void BuilderService::StartFreeLook(bool keepCameraPosition) {
    // Throws before anything has changed, so a refused call leaves the running mode as it was.
    AssertNoneStartMode();
    startMode = BuilderMode::FreeLook;
    ActivateFreeLookModeAndWaitForExit();
    LocationController* first = GetFirstLocation();
    if (!keepCameraPosition && first)
        events->ImmediateCameraMove(CameraAnchorInfo::CreateWithTransform(first->CameraAnchor()));
    ShowBuilderScreen();
    events->RequestCloseButton();
    decorEvents->RequestDecorScroll();
    // The front() call is valid here because GetFirstLocation above has already thrown if the list
    // is empty.
    ShowFreeLookTutorialIfNeeded(BuilderData::Instance()->LocationIdsUnlockedByDefault().front());
}

void BuilderService::OnContinueOrClose() {
    Exit();
}

// Ends the current mode, but closes the builder only when nothing follows. After an unlock it
// first tries the next one, then free look for decor if any is unlocked and the settings ask for
// it. Both return early, so FinishNewUnlockShow and Exit are raised once at the end of a chain,
// not after each unlock.
void BuilderService::Exit() {
    events->ContinueClicked.Remove(this, &BuilderService::OnContinueOrClose);
    events->CloseClicked.Remove(this, &BuilderService::OnContinueOrClose);
    events->SetCameraFreeLookActive(false);
    const BuilderMode left = startMode;
    // The mode is reset before the follow-ups because StartFreeLook throws unless it is None. The
    // copy in left still tells the code below which mode has ended.
    startMode = BuilderMode::None;
    if (left == BuilderMode::NewUnlock) {
        if (TryShowUnlock()) return;
        if (decorService->GetQuantityUnlockedObjects() > 0 && settings && settings->ShouldShowDecorAfterUnlock()) {
            StartFreeLook(true);
            return;
        }
    }
    if (IsBuilderActive()) {
        // The scene is only hidden. activeBuilder stays set, so the next opening reuses it instead
        // of building it again.
        activeBuilder->sceneObject->SetActive(false);
        if (const Ref<IUiManager> ui = Services::GetService<IUiManager>())
            ui->Hide(UiScreenType::Builder, nullptr, nullptr);
    }
    if (left == BuilderMode::NewUnlock) events->FinishNewUnlockShow();
    DisposeActiveSequence();
    events->Exit();
}

// Points the tutorial at the first item group in the location that has a built variant, and asks
// for it once. With nothing built there is no request; OnItemUnlocked tries again after the next
// unlock.
void BuilderService::ShowFreeLookTutorialIfNeeded(const std::string& locationId) {
    if (CustomPreferenceStore::GetBool(TutorialShowedPrefsKey)) return;
    LocationController* location = Controller()->FindLocationController(locationId);
    if (!location) return;
    for (const std::string& itemId : location->GetItemGroupIds()) {
        const std::optional<std::string> built = unlockService->GetUnlockedVariantId(itemId);
        if (!built || built->empty()) continue;
        ItemGroup* group = location->FindItemGroup(itemId);
        if (!group) continue;
        events->RequestFreeLookTutorial(group->transform);
        return;
    }
}

void BuilderService::StopTutorialListening() {
    // OnDisable also calls this, and the hub is null until Awake has made it.
    if (!events) return;
    events->ItemUnlocked.Remove(this, &BuilderService::OnItemUnlocked);
    events->CameraZoomedIn.Remove(this, &BuilderService::OnCameraZoomedIn);
}

void BuilderService::OnBuilderShowed() {
    if (CustomPreferenceStore::GetBool(TutorialShowedPrefsKey)) return;
    events->ItemUnlocked.AddOnce(this, &BuilderService::OnItemUnlocked);
    events->CameraZoomedIn.AddOnce(this, &BuilderService::OnCameraZoomedIn);
}

void BuilderService::OnHidePreparing() {
    StopTutorialListening();
}

void BuilderService::OnItemUnlocked(const ItemUnlockInfo&) {
    events->ItemUnlocked.Remove(this, &BuilderService::OnItemUnlocked);
    ShowFreeLookTutorialIfNeeded(BuilderData::Instance()->LocationIdsUnlockedByDefault().front());
}

// Zooming in is what marks the tutorial as done, not showing it. A player who has not zoomed in
// yet can therefore be shown it again.
void BuilderService::OnCameraZoomedIn() {
    events->CameraZoomedIn.Remove(this, &BuilderService::OnCameraZoomedIn);
    CustomPreferenceStore::SetBool(TutorialShowedPrefsKey, true);
}

// Without a group there is nothing to destroy, so the step completes at once instead of stalling
// the sequence.
void DestroyZeroBuildingSequenceStep::Run() {
    if (!itemGroup) {
        FireCompletedEvent();
        return;
    }
    itemGroup->PlayZeroBuildingDestroying({this, [this] { FireCompletedEvent(); }});
}

ShowNewLocationSequenceStep::ShowNewLocationSequenceStep(Ref<LocationController> location, Ref<BuilderEvents> events)
    : newLocation(location), gameEventService(events) {}

// Subscribes before asking for the move, so a move that finishes immediately still leads on to the
// reveal.
void ShowNewLocationSequenceStep::Run() {
    gameEventService->CameraMoveFinished.Add(this, &ShowNewLocationSequenceStep::OnCameraMoveFinished);
    gameEventService->StartCameraMove(CameraMoveStartInfo(newLocation->CameraAnchor()));
}

// Second half of the step: it listens for the end of the reveal before starting it. The lock
// visual is optional, and completion depends on the event, not on the lock.
void ShowNewLocationSequenceStep::OnCameraMoveFinished() {
    gameEventService->CameraMoveFinished.Remove(this, &ShowNewLocationSequenceStep::OnCameraMoveFinished);
    LocationLockVisual* lock = newLocation->GetLockVisual();
    gameEventService->LocationVisualUnlockFinished.Add(this, &ShowNewLocationSequenceStep::OnUnlockFinished);
    gameEventService->StartUnlockLocationVisual(newLocation->LocationId());
    if (lock) lock->UnlockAnimated();
}

void ShowNewLocationSequenceStep::OnUnlockFinished(const std::string&) {
    gameEventService->LocationVisualUnlockFinished.Remove(this, &ShowNewLocationSequenceStep::OnUnlockFinished);
    FireCompletedEvent();
}

// Removes both listeners, because the step may be cut short either during the camera move or
// during the reveal.
void ShowNewLocationSequenceStep::Dispose() {
    if (!gameEventService) return;
    gameEventService->CameraMoveFinished.Remove(this, &ShowNewLocationSequenceStep::OnCameraMoveFinished);
    gameEventService->LocationVisualUnlockFinished.Remove(this, &ShowNewLocationSequenceStep::OnUnlockFinished);
}

}  // namespace Inkvale::UiKit
