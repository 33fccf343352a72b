/*
 * Keeps one trophy object per trophy type on the stands of a hall, and runs the animations and the
 * panel that go with a new trophy. On waking, the hall registers itself as the shared instance and
 * builds each placed trophy from a template chosen by type and level; later swaps go through
 * ReplaceTrophy, which updates the same list. TrophyAnimator listens to the exit events of
 * animator states, while BuilderScreenAnimations pairs a trigger with a callback that Finish
 * delivers. The unlock panel uses the latter to show itself, and to switch itself off once hiding
 * is done.
 */
#include "uikit/builder/scene/BuilderTrophies.h"

#include <stdexcept>

#include "engine/animation/animator/Animator.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/services/Services.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/screen/BuilderScreen.h"
#include "uikit/builder/service/IBuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/managers/UiScreenManager.h"

namespace Inkvale::UiKit {

namespace {

// Null when no builder service is registered; the callers here then count the trophy's level as 0.
TrophiesService* Trophies() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    return service ? &service->Trophies() : nullptr;
}

}  // namespace

std::vector<std::string> TrophyRoot::GetAllTrophies() {
    return BuilderData::Instance()->TrophyTypes();
}

// Null until a hall has woken and again after it is destroyed, so callers have to check it.
Ref<TrophyRoots> TrophyRoots::Instance() {
    return ClassWide<Ref<TrophyRoots>>();
}

void TrophyRoots::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("trophyRoots", trophyRoots);
    visit("spawnVfx", spawnVfx);
}

void TrophyRoots::Awake() {
    Ref<TrophyRoots>& instance = ClassWide<Ref<TrophyRoots>>();
    if (instance) throw std::logic_error("TrophyRoots: a second hall woke while one lives");
    instance = this;
    TrophiesService* trophies = Trophies();
    for (const std::string& type : BuilderData::Instance()->TrophyTypes()) {
        // Level 0 skips CreateTrophy altogether, so a type with nothing placed logs no warning
        // about a missing template.
        const int level = trophies ? trophies->GetLevelTrophyInLobby(type) : 0;
        const Ref<SceneObject> trophy = level >= 1 ? CreateTrophy(type, false) : nullptr;
        // The type is recorded even with a null trophy, so ReplaceTrophy later finds the entry and
        // fills it.
        trophySceneObjects.emplace_back(type, trophy);
        // A placed level without a template leaves the stand as empty as one with nothing placed.
        if (TrophyRoot* stand = GetTrophyRoot(type); stand && stand->builderFreeLookTargetGo)
            stand->builderFreeLookTargetGo->SetActive(level > 0 && trophy);
    }
}

void TrophyRoots::OnDestroy() {
    Ref<TrophyRoots>& instance = ClassWide<Ref<TrophyRoots>>();
    if (instance.Get() != this) throw std::logic_error("TrophyRoots: destroyed while another hall is the instance");
    instance = nullptr;
}

// The first stand of a type wins if the list holds duplicates. The pointer leads into the
// trophyRoots vector, so don't keep it across a change to that list.
TrophyRoot* TrophyRoots::GetTrophyRoot(std::string_view trophyType) {
    for (TrophyRoot& stand : trophyRoots)
        if (stand.trophyType == trophyType) return &stand;
    return nullptr;
}

Transform* TrophyRoots::GetCameraAnchor(std::string_view trophyType) {
    TrophyRoot* stand = GetTrophyRoot(trophyType);
    return stand ? stand->cameraAnchor.Get() : nullptr;
}

// Null means either an unknown type or a stand with no trophy on it.
SceneObject* TrophyRoots::TrophyObject(const std::string& trophyType) const {
    for (const auto& [type, trophy] : trophySceneObjects)
        if (type == trophyType) return trophy.Get();
    return nullptr;
}

// Only builds the object: the caller must record it in trophySceneObjects, as Awake does, or
// TrophyObject won't find it. The effect is started before the template is looked up, so it
// doesn't depend on a trophy being made.
Ref<SceneObject> TrophyRoots::CreateTrophy(const std::string& trophyType, bool isVfxOn) {
    TrophyRoot* stand = GetTrophyRoot(trophyType);
    if (isVfxOn) PlaySpawnVfx(trophyType);
    TrophiesService* trophies = Trophies();
    const int level = trophies ? trophies->GetLevelTrophyInLobby(trophyType) : 0;
    const Ref<SceneObject> original = TrophiesService::GetTemplateTrophy(trophyType, level);
    if (!original || !stand) {
        // A shortened list of levels leaves the stand empty.
        Log::Warning("TrophyRoots: no trophy template for '{}' at level {}", trophyType, level);
        return nullptr;
    }
    return Instantiate(original.Get(), stand->objectAnchor ? stand->objectAnchor.Get() : transform);
}

void TrophyRoots::ReplaceTrophy(const std::string& trophyType, SceneObject* trophy) {
    auto entry = std::ranges::find(trophySceneObjects, trophyType, &std::pair<std::string, Ref<SceneObject>>::first);
    // Inserting may move the vector's storage, so entry is taken again from the result of insert.
    if (entry == trophySceneObjects.end()) entry = trophySceneObjects.insert(entry, {trophyType, nullptr});
    // Placing the same object again must stop here, because the next step would destroy the very
    // trophy being placed.
    if (entry->second.Get() == trophy) return;
    if (entry->second) Destroy(entry->second.Get());
    entry->second = trophy;
    TrophyRoot* stand = GetTrophyRoot(trophyType);
    if (!stand) return;
    if (trophy && stand->objectAnchor) trophy->transform->SetParent(stand->objectAnchor.Get());
    if (stand->builderFreeLookTargetGo) stand->builderFreeLookTargetGo->SetActive(true);
}

void TrophyRoots::PlaySpawnVfx(const std::string& trophyType) {
    TrophyRoot* stand = GetTrophyRoot(trophyType);
    if (!spawnVfx || !stand || !stand->objectAnchor) return;
    Destroy(Instantiate(spawnVfx.Get(), stand->objectAnchor.Get()).Get(), 2);
}

void TrophyAnimatorAppearanceStateBehaviour::OnStateExit(Animator* animator) {
    Exit.Raise();
    StateMachineBehaviour::OnStateExit(animator);
}

void TrophyAnimator::Awake() {
    // Inactive children are searched too, so a trophy whose model is switched off still finds its
    // animator.
    trophyAnimator = sceneObject->GetComponentInChildren<Animator>(Inactive::Include);
    if (!trophyAnimator) return;
    for (const Ref<TrophyAnimatorAppearanceStateBehaviour>& behaviour :
         trophyAnimator->GetBehaviours<TrophyAnimatorAppearanceStateBehaviour>())
        appearanceStateBehaviours.push_back(behaviour.Get());
}

// Relies on Awake having filled the list; OnDisable removes the same handlers, so repeated
// enabling doesn't stack them.
void TrophyAnimator::OnEnable() {
    for (TrophyAnimatorAppearanceStateBehaviour* behaviour : appearanceStateBehaviours)
        behaviour->Exit.Add(this, &TrophyAnimator::OnAppearanceExit);
}

void TrophyAnimator::OnDisable() {
    for (TrophyAnimatorAppearanceStateBehaviour* behaviour : appearanceStateBehaviours)
        behaviour->Exit.Remove(this, &TrophyAnimator::OnAppearanceExit);
}

void TrophyAnimator::RunAppearanceToFloat() {
    if (trophyAnimator) trophyAnimator->SetTrigger("AppearanceToFloat");
}

void TrophyAnimator::RunAppearanceToIdle() {
    if (trophyAnimator) {
        trophyAnimator->SetTrigger("AppearanceToIdle");
        return;
    }
    // Without an animator there is no appearance to wait for.
    AppearanceExit.Raise(this);
}

void TrophyAnimator::RunIdle() {
    if (!trophyAnimator) return;
    trophyAnimator->SetTrigger("Idle");
    // A step of zero time lets the animator take up the trigger now without moving the animation
    // forward.
    trophyAnimator->Update(0);
}

void BuilderScreenAnimations::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("screenAnimator", screenAnimator);
    visit("showTrigger", showTrigger);
    visit("hideTrigger", hideTrigger);
}

void BuilderScreenAnimations::Trigger(const std::string& trigger) {
    if (!screenAnimator) {
        // Nothing to play: the request is done at once.
        Finish();
        return;
    }
    screenAnimator->SetTrigger(trigger);
    screenAnimator->Update(0);
}

void BuilderScreenAnimations::Show(std::function<void(BuilderScreenAnimations*)> callback) {
    if (state == State::Showing) throw std::logic_error("BuilderScreenAnimations: shown twice");
    // State and callback must be set before Trigger: without an animator it calls Finish at once,
    // which resets the state and runs the callback before Show returns. Set afterwards, the state
    // would stay Showing and the next Show would throw.
    state = State::Showing;
    actionCallback = std::move(callback);
    Trigger(showTrigger);
}

void BuilderScreenAnimations::Hide(std::function<void(BuilderScreenAnimations*)> callback) {
    if (state == State::Hiding) throw std::logic_error("BuilderScreenAnimations: hidden twice");
    // Hiding is allowed while a show is still running; the new callback then replaces the waiting
    // one, which is not called.
    state = State::Hiding;
    actionCallback = std::move(callback);
    Trigger(hideTrigger);
}

void BuilderScreenAnimations::Finish() {
    state = State::None;
    // The callback is moved out and the member cleared before the call, so the callback may itself
    // start a new Show or Hide. Clearing afterwards would wipe the callback that new request had
    // just stored.
    std::function<void(BuilderScreenAnimations*)> callback = std::move(actionCallback);
    actionCallback = nullptr;
    if (callback) callback(this);
}

// Returns null when there is no active builder screen or it has no panel template. The panel comes
// back active with its header set, but its show animation starts only when the caller calls Show.
Ref<NewTrophyUnlockPanel> NewTrophyUnlockPanel::Create(const std::string& trophyType) {
    const Ref<IUiManager> ui = Services::GetService<IUiManager>();
    UiScreenManager* screens = ui ? ui->ScreenManager() : nullptr;
    const Ref<BuilderScreen> screen = screens ? screens->GetActiveScreen<BuilderScreen>() : nullptr;
    if (!screen || !screen->NewTrophyUnlockPanelTemplate()) return nullptr;
    const Ref<NewTrophyUnlockPanel> panel = Instantiate(screen->NewTrophyUnlockPanelTemplate(), screen->transform);
    panel->sceneObject->SetActive(true);
    panel->Initialize(trophyType);
    return panel;
}

void NewTrophyUnlockPanel::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("headerLabelPrefix", headerLabelPrefix);
    visit("headerLabelPostfix", headerLabelPostfix);
    visit("headerLabelUpgrade", headerLabelUpgrade);
    visit("headerLabel", headerLabel);
    visit("continueButton", continueButton);
}

void NewTrophyUnlockPanel::Awake() {
    screenAnimations = sceneObject->GetComponent<BuilderScreenAnimations>();
}

void NewTrophyUnlockPanel::OnEnable() {
    if (continueButton) continueButton->OnClick.Add(this, &NewTrophyUnlockPanel::OnContinue);
}

void NewTrophyUnlockPanel::OnDisable() {
    if (continueButton) continueButton->OnClick.Remove(this, &NewTrophyUnlockPanel::OnContinue);
}

void NewTrophyUnlockPanel::Initialize(const std::string& trophyType) {
    TrophiesService* trophies = Trophies();
    const int level = trophies ? trophies->GetLevelTrophy(trophyType) : 0;
    // Level 1 means a first unlock: with prefix "New ", title "Cup" and postfix "!", the header
    // reads "New Cup!". Level 2, like any level other than 1, takes the upgrade text without the
    // title.
    if (level == 1) {
        const TrophyData* data = BuilderData::Instance()->GetTrophyData(trophyType);
        header = headerLabelPrefix + (data ? data->title : std::string()) + headerLabelPostfix;
    } else {
        header = headerLabelUpgrade;
    }
    if (headerLabel) headerLabel->SetText(header);
}

void NewTrophyUnlockPanel::Show() {
    if (screenAnimations) screenAnimations->Show(nullptr);
}

void NewTrophyUnlockPanel::Hide(std::function<void(NewTrophyUnlockPanel*)> callback) {
    // The panel is already inactive when the caller's callback runs. The lambda holds a plain
    // pointer to the panel, so the panel must live until hiding finishes.
    const auto done = [this, callback = std::move(callback)](BuilderScreenAnimations*) {
        sceneObject->SetActive(false);
        if (callback) callback(this);
    };
    if (screenAnimations)
        screenAnimations->Hide(done);
    else
        done(nullptr);
}

}  // namespace Inkvale::UiKit
