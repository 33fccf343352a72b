#pragma once

#include "engine/assets/Link.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

class IFixedUpdatable;
class ILateUpdatable;
class IUpdatable;
class Template;

namespace UiKit {
class LoaderScreen;
}

/// Takes the game from the first scene to its launch: the framework's services behind the loader, then the game's
/// services and managers. From then on it ticks the managers.
class ApplicationManager final : public SingletonBehaviour<ApplicationManager> {
public:
    /// Raised once, when the loader has hidden.
    static inline Event<> OnApplicationStarted;

    /// The steps of the start-up that name the game's own services and singletons. The layers above give them at
    /// start-up (`InitializationUtil::Install`).
    struct StartUpSteps {
        /// The first thing as the manager wakes: the debug tools.
        void (*enableTools)() = nullptr;
        /// Starts the framework's services, and calls back once they have.
        void (*initialize)(Callback<> onInitialized, SceneObject* uiKitManagerTemplate) = nullptr;
        /// Once the managers exist.
        void (*initializeIngame)() = nullptr;
        void (*deinitializeIngame)() = nullptr;
    };
    static void SetStartUpSteps(StartUpSteps steps);

    void Fields(FieldVisitor& visit) override;

    void ShowLoader();
    void HideLoader(Callback<> onLoaderHide);
    /// Only the first behaviour on a template's root is initialised and ticked, and none before all exist.
    void CreateManagers(const std::vector<Ref<SceneObject>>& templates);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitializationQueue_OnComplete();
    void LoaderScreen_OnLoaderHide();
    void BehaviourLifecycle_OnFixedUpdate(float deltaTime);
    void BehaviourLifecycle_OnUpdate(float deltaTime);
    void BehaviourLifecycle_OnLateUpdate(float deltaTime);
    void BehaviourLifecycle_OnQuit();

    /// Loaded only as the managers are made, by which time the loading screen has preloaded them.
    std::vector<Link<Template>> managersTemplates;
    Ref<SceneObject> uiKitManagerTemplate;
    Ref<UiKit::LoaderScreen> loaderScreen;
    std::vector<Ref<IFixedUpdatable>> fixedUpdatableManagers;
    std::vector<Ref<IUpdatable>> updatableManagers;
    std::vector<Ref<ILateUpdatable>> lateUpdatableManagers;
    bool isApplicationStarted = false;
};

}  // namespace Inkvale
