/*
 * Fills the registries with this folder's classes, each under a text name, and connects effects to
 * the object pools. Components and configs go to TypeRegistry, the two services to ServiceClass.
 * The names are literals and not derived from the types, so the compiler doesn't notice one that
 * is misspelt or left behind when a class is renamed. A new class that content refers to needs
 * both its include and its own line here.
 */
#include "presentation/RegisterPresentationTypes.h"

#include "core/pool/PoolManager.h"
#include "core/pool/PoolManagerComponentLifeTime.h"
#include "core/pool/PoolManagerComponentSorter.h"
#include "engine/base/TypeRegistry.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/services/ServiceClass.h"
#include "presentation/debug/DebugConsole.h"
#include "presentation/debug/ImageAnimator.h"
#include "presentation/debug/TouchSequenceButton.h"
#include "presentation/debug/TouchSequenceConfig.h"
#include "presentation/debug/TouchSequenceView.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/players/EffectsCreator.h"
#include "presentation/effects/players/ResultPetCompleteFx.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/input/TouchManager.h"
#include "presentation/notifications/DemoNotificationController.h"
#include "presentation/notifications/EngineNotificationSettings.h"
#include "presentation/notifications/NotificationManager.h"
#include "presentation/notifications/obsolete/PnNotificationSettings.h"
#include "presentation/screens/OkayScreen.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/scrolling/RubberScrollRect.h"
#include "presentation/sound/ButtonSound.h"
#include "presentation/sound/ButtonSoundInspectorSetter.h"
#include "presentation/sound/SoundConfig.h"
#include "presentation/sound/SoundConfigsContainer.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundService.h"
#include "presentation/video/RewardedVideoButton.h"
#include "presentation/video/RewardedVideoButtonIngame.h"
#include "presentation/views/HideState.h"
#include "presentation/views/ShowState.h"
#include "presentation/views/TransitionView.h"
#include "presentation/views/UiCamera.h"
#include "presentation/views/ViewManager.h"
#include "presentation/widgets/AnimatedButton.h"
#include "presentation/widgets/BlendImage.h"
#include "presentation/widgets/CommonAnnouncer.h"
#include "presentation/widgets/IphoneXOffset.h"
#include "presentation/widgets/PointerHandler.h"
#include "presentation/widgets/RectTransformExpand.h"
#include "presentation/widgets/UiDemoScreenUserInputField.h"
#include "presentation/widgets/UiProgressBar.h"
#include "presentation/widgets/UserInputField.h"

namespace Inkvale {

void RegisterPresentationTypes() {
    // EffectHandler comes from the foundation folder, and its link to PoolManager is made here
    // through a hook. The lambda captures nothing and looks up the pool manager at each call, so
    // it doesn't hold on to one that has since been destroyed.
    EffectHandler::returnHandedOut = [](EffectHandler& effect) {
        const Ref<PoolManager> pools = PoolManager::InstanceIfExist();
        // With no pool manager, or one that is switched off, the hook does nothing and the effect
        // stays as it is.
        if (pools && pools->IsActiveAndEnabled()) pools->Return(&effect);
    };
    TypeRegistry::Add<PoolManager>("PoolManager");
    TypeRegistry::Add<PoolManagerComponentLifeTime>("PoolManagerComponentLifeTime");
    TypeRegistry::Add<PoolManagerComponentSorter>("PoolManagerComponentSorter");

    TypeRegistry::Add<EffectManager>("EffectManager");
    TypeRegistry::Add<EffectsCreator>("EffectsCreator");
    TypeRegistry::Add<ResultPetCompleteFx>("ResultPetCompleteFx");

    TypeRegistry::Add<ButtonSound>("ButtonSound");
    TypeRegistry::Add<ButtonSoundInspectorSetter>("ButtonSoundInspectorSetter");
    TypeRegistry::Add<SoundConfig>("SoundConfig");
    TypeRegistry::Add<SoundConfigsContainer>("SoundConfigsContainer");
    TypeRegistry::Add<SoundManager>("SoundManager");

    TypeRegistry::Add<HideState>("HideState");
    TypeRegistry::Add<ShowState>("ShowState");
    TypeRegistry::Add<TransitionView>("TransitionView");
    TypeRegistry::Add<UiCamera>("UiCamera");
    TypeRegistry::Add<ViewManager>("ViewManager");
    // The only name here with a prefix. The class is in the nested namespace Ui, and the name has
    // a dot where C++ has two colons. OkayScreen below is registered without one, so the prefix
    // follows the namespace and not the kind of class.
    TypeRegistry::Add<Ui::UiScreenManager>("Ui.UiScreenManager");
    TypeRegistry::Add<OkayScreen>("OkayScreen");

    TypeRegistry::Add<UiHudTop>("UiHudTop");
    TypeRegistry::Add<TouchManager>("TouchManager");
    TypeRegistry::Add<RewardedVideoButton>("RewardedVideoButton");
    TypeRegistry::Add<RewardedVideoButtonIngame>("RewardedVideoButtonIngame");

    TypeRegistry::Add<AnimatedButton>("AnimatedButton");
    TypeRegistry::Add<BlendImage>("BlendImage");
    TypeRegistry::Add<CommonAnnouncer>("CommonAnnouncer");
    TypeRegistry::Add<IphoneXOffset>("IphoneXOffset");
    TypeRegistry::Add<PointerHandler>("PointerHandler");
    TypeRegistry::Add<RectTransformExpand>("RectTransformExpand");
    TypeRegistry::Add<RubberScrollRect>("RubberScrollRect");
    TypeRegistry::Add<UiDemoScreenUserInputField>("UiDemoScreenUserInputField");
    TypeRegistry::Add<UiProgressBar>("UiProgressBar");
    TypeRegistry::Add<UserInputField>("UserInputField");

    TypeRegistry::Add<DemoNotificationController>("DemoNotificationController");
    TypeRegistry::Add<EngineNotificationSettings>("EngineNotificationSettings");
    // Its header is in the obsolete folder, but the type is still registered, so its name stays
    // known.
    TypeRegistry::Add<PnNotificationSettings>("PnNotificationSettings");

    // DebugTool fetches DebugConsole and TouchSequenceView as components of its view template and
    // takes its steps from TouchSequenceConfig. The names in this group must therefore go on
    // matching the content that the debug tool loads.
    TypeRegistry::Add<DebugConsole>("DebugConsole");
    TypeRegistry::Add<ImageAnimator>("ImageAnimator");
    TypeRegistry::Add<TouchSequenceButton>("TouchSequenceButton");
    TypeRegistry::Add<TouchSequenceConfig>("TouchSequenceConfig");
    TypeRegistry::Add<TouchSequenceView>("TouchSequenceView");

    // SoundManager above and SoundService here are different classes in different registries, so
    // neither line replaces the other.
    ServiceClass::Register<NotificationManager>("NotificationManager");
    ServiceClass::Register<SoundService>("SoundService");
}

}  // namespace Inkvale
