/*
 * Drives the start-up as a chain of callbacks. Awake shows the loader and starts the framework's
 * services; their completion creates the managers, runs the game's own steps and hides the loader;
 * the hidden loader opens the ticks and announces the start. The steps must have been set before
 * Awake runs. Managers are sorted by the interfaces they implement into lists, which the lifecycle
 * handlers then walk on each tick.
 */
#include "core/startup/ApplicationManager.h"

#include <stdexcept>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/lifecycle/IFixedUpdatable.h"
#include "core/lifecycle/IInitializable.h"
#include "core/lifecycle/ILateUpdatable.h"
#include "core/lifecycle/IUpdatable.h"
#include "core/services/GameServices.h"
#include "core/timers/TimeUtility.h"
#include "engine/base/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/native/PnActivity.h"
#include "platform/ISystemShell.h"
#include "platform/Platform.h"
#include "uikit/loader/LoaderScreen.h"

namespace Inkvale {

namespace {

constexpr int TargetFrameRate = 60;

/// Set once by the program, and kept for the whole process.
constinit ApplicationManager::StartUpSteps startUpSteps;

// All four steps are checked on every use, so a forgotten deinitializeIngame already throws in
// Awake and not only when the game quits.
const ApplicationManager::StartUpSteps& Steps() {
    if (!startUpSteps.enableTools || !startUpSteps.initialize || !startUpSteps.initializeIngame ||
        !startUpSteps.deinitializeIngame) {
        throw std::logic_error("The game started before the program set the steps of its start-up");
    }
    return startUpSteps;
}

// Adds the manager only if it implements the role; one manager may land in several lists.
template <class Role>
void Enlist(std::vector<Ref<Role>>& list, const Ref<Behaviour>& manager) {
    if (const Ref<Role> role = manager.As<Role>()) list.push_back(role);
}

/// An error of one manager does not keep the others from their turn.
template <class Role, class... Args>
void CallEach(const std::vector<Ref<Role>>& managers, void (Role::*method)(Args...), Args... args) {
    for (Role* manager : managers) {
        // Entries are never taken out of the tick lists, so one that reads null is passed over
        // here.
        if (manager != nullptr) RunGuarded([&] { (manager->*method)(args...); });
    }
}

}  // namespace

void ApplicationManager::Fields(FieldVisitor& visit) {
    SingletonBehaviour::Fields(visit);
    visit("managersTemplates", managersTemplates);
    visit("uiKitManagerTemplate", uiKitManagerTemplate);
    visit("loaderScreen", loaderScreen);
}

void ApplicationManager::ShowLoader() {
    loaderScreen->Show();
}

void ApplicationManager::HideLoader(Callback<> onLoaderHide) {
    // Subscribing before Hide makes sure that the callback is in place even if the loader hides at
    // once.
    loaderScreen->OnLoaderHide.Add(this, [onLoaderHide]() mutable { onLoaderHide.Take()(); });
    loaderScreen->Hide();
}

// The tick lists grow with each call, while toInitialize is local, so a second call initialises
// only the managers it has made itself.
void ApplicationManager::CreateManagers(const std::vector<Ref<SceneObject>>& templates) {
    std::vector<Ref<IInitializable>> toInitialize;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // An empty entry costs only its own manager: with three templates and the second empty,
        // entry 1 is logged and managers 0 and 2 are still made.
        if (!templates[i]) {
            CustomDebug::LogErrorFormat("ApplicationManager: entry {0} of managersTemplates is empty", i);
            continue;
        }
        const Ref<Behaviour> manager = Instantiate(templates[i].Get(), {}, {}, transform)->GetComponent<Behaviour>();
        Enlist(toInitialize, manager);
        Enlist(fixedUpdatableManagers, manager);
        Enlist(updatableManagers, manager);
        Enlist(lateUpdatableManagers, manager);
    }
    // Runs after the loop, so that an Initialize can rely on the other managers of this call being
    // there.
    CallEach(toInitialize, &IInitializable::Initialize);
}

void ApplicationManager::SetStartUpSteps(StartUpSteps steps) {
    startUpSteps = steps;
}

void ApplicationManager::Awake() {
    SingletonBehaviour::Awake();
    Steps().enableTools();
    sceneObject->isPersistent = true;
    Input::SetMultiTouchEnabled(false);
    TimeUtility::Initialize();
    PnActivity::SetDebugEnable(CustomDebug::Enable());
    Platform::App().targetFrameRate = TargetFrameRate;
    Platform::Shell().SetScreenAlwaysOn(true);
    // The loader has to be up before the services start, because their completion ends in hiding
    // it.
    ShowLoader();
    Steps().initialize({this, &ApplicationManager::InitializationQueue_OnComplete}, uiKitManagerTemplate);
}

void ApplicationManager::OnEnable() {
    BehaviourLifecycle::OnFixedUpdate.Add(this, &ApplicationManager::BehaviourLifecycle_OnFixedUpdate);
    BehaviourLifecycle::OnUpdate.Add(this, &ApplicationManager::BehaviourLifecycle_OnUpdate);
    BehaviourLifecycle::OnLateUpdate.Add(this, &ApplicationManager::BehaviourLifecycle_OnLateUpdate);
}

void ApplicationManager::OnDisable() {
    BehaviourLifecycle::OnFixedUpdate.RemoveAll(this);
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    BehaviourLifecycle::OnLateUpdate.RemoveAll(this);
}

void ApplicationManager::InitializationQueue_OnComplete() {
    GameServices::Instance();
    std::vector<Ref<SceneObject>> templates;
    for (const Link<Template>& link : managersTemplates) {
        const Ref<Template> manager = link.Get();
        // A link that yields nothing still adds a null entry. This keeps the positions equal to
        // those in managersTemplates, so the index that CreateManagers logs points at the right
        // one.
        templates.push_back(manager ? manager->Root() : nullptr);
    }
    CreateManagers(templates);
    Steps().initializeIngame();
    // Listened to only from here on, so quitting during start-up does not deinitialise what was
    // never initialised.
    BehaviourLifecycle::OnQuit.Add(this, &ApplicationManager::BehaviourLifecycle_OnQuit);
    HideLoader({this, &ApplicationManager::LoaderScreen_OnLoaderHide});
}

void ApplicationManager::LoaderScreen_OnLoaderHide() {
    // Until this is set, the three tick handlers below ignore their events, so managers are
    // initialised but not ticked while the loader is still visible.
    isApplicationStarted = true;
    OnApplicationStarted.Raise();
}

void ApplicationManager::BehaviourLifecycle_OnFixedUpdate(float deltaTime) {
    if (isApplicationStarted) CallEach(fixedUpdatableManagers, &IFixedUpdatable::CustomFixedUpdate, deltaTime);
}

void ApplicationManager::BehaviourLifecycle_OnUpdate(float deltaTime) {
    if (isApplicationStarted) CallEach(updatableManagers, &IUpdatable::CustomUpdate, deltaTime);
}

void ApplicationManager::BehaviourLifecycle_OnLateUpdate(float deltaTime) {
    if (isApplicationStarted) CallEach(lateUpdatableManagers, &ILateUpdatable::CustomLateUpdate, deltaTime);
}

void ApplicationManager::BehaviourLifecycle_OnQuit() {
    // Unsubscribing first keeps the deinitialisation from running again on another quit event.
    BehaviourLifecycle::OnQuit.RemoveAll(this);
    Steps().deinitializeIngame();
}

}  // namespace Inkvale
