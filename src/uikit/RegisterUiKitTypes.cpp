/*
 * Registers the kit's types with the TypeRegistry, each under a name written out as a string.
 * Types listed here are added directly, and the kit's larger groups follow through register
 * functions of their own. The strings are not derived from the class names, so renaming a class
 * leaves its registered name unchanged. A new type needs its own line here or in one of those
 * group functions.
 */
#include "uikit/RegisterUiKitTypes.h"

#include "engine/base/TypeRegistry.h"
#include "uikit/animation/AnimationEventsListener.h"
#include "uikit/animation/AnimationTrigger.h"
#include "uikit/animation/ButtonScaleBehaviour.h"
#include "uikit/animation/DynamicElement.h"
#include "uikit/animation/ScreenAnimations.h"
#include "uikit/animation/VfxPrewarm.h"
#include "uikit/builder/RegisterBuilderTypes.h"
#include "uikit/flow/RegisterFlowTypes.h"
#include "uikit/items/RelativeSortingOrder.h"
#include "uikit/items/UiItemHideStateMachineBehaviour.h"
#include "uikit/items/UiItemShowStateMachineBehaviour.h"
#include "uikit/loader/LoaderScreen.h"
#include "uikit/managers/UiManager.h"
#include "uikit/managers/UiPopupManager.h"
#include "uikit/managers/UiScreenManager.h"
#include "uikit/menu/RegisterMenuKitTypes.h"
#include "uikit/popups/NoInternetPopupBase.h"
#include "uikit/popups/RateUsLightPopupBase.h"
#include "uikit/popups/UiPopupMessage.h"
#include "uikit/powermeter3d/RegisterPowerMeter3DTypes.h"
#include "uikit/rewards/RegisterRewardsTypes.h"
#include "uikit/screens/RegisterScreensTypes.h"
#include "uikit/sound/UiSoundPlayer.h"
#include "uikit/sound/UiSoundSettings.h"
#include "uikit/sound/UiSoundStorage.h"
#include "uikit/sound/UiSoundTypes.h"
#include "uikit/transitions/AnimatorTransitionView.h"
#include "uikit/transitions/CrossFadeTransitions.h"
#include "uikit/transitions/DynamicElementsSequence.h"
#include "uikit/transitions/FadeComponent.h"
#include "uikit/transitions/TweenTransitionView.h"
#include "uikit/utils/SafeArea.h"

namespace Inkvale {

void RegisterUiKitTypes() {
    using namespace UiKit;
    // The qualifier in the template argument and the prefix in the string are independent. The
    // qualifier says which C++ class is meant, while the string alone decides the registered name.
    TypeRegistry::Add<UiKit::AnimationEventsListener>("UiKit.AnimationEventsListener");
    TypeRegistry::Add<UiKit::UiScreenManager>("UiKit.UiScreenManager");
    TypeRegistry::Add<AnimationTrigger>("AnimationTrigger");
    TypeRegistry::Add<AnimatorTransitionView>("AnimatorTransitionView");
    TypeRegistry::Add<ButtonScaleBehaviour>("ButtonScaleBehaviour");
    TypeRegistry::Add<CrossFadeTransitions>("CrossFadeTransitions");
    // Here the prefix stands only in the string, since the using directive is enough to find the
    // class.
    TypeRegistry::Add<DynamicElement>("UiKit.DynamicElement");
    TypeRegistry::Add<DynamicElementsSequence>("UiKit.DynamicElementsSequence");
    TypeRegistry::Add<FadeComponent>("FadeComponent");
    TypeRegistry::Add<LoaderScreen>("LoaderScreen");
    TypeRegistry::Add<NoInternetPopupBase>("NoInternetPopupBase");
    TypeRegistry::Add<RateUsLightPopupBase>("RateUsLightPopupBase");
    TypeRegistry::Add<RelativeSortingOrder>("RelativeSortingOrder");
    TypeRegistry::Add<SafeArea>("SafeArea");
    TypeRegistry::Add<ScreenAnimations>("ScreenAnimations");
    TypeRegistry::Add<TweenTransitionView>("TweenTransitionView");
    TypeRegistry::Add<UiItemHideStateMachineBehaviour>("UiItemHideStateMachineBehaviour");
    TypeRegistry::Add<UiItemShowStateMachineBehaviour>("UiItemShowStateMachineBehaviour");
    TypeRegistry::Add<UiManager>("UiManager");
    TypeRegistry::Add<UiPopup>("UiPopup");
    TypeRegistry::Add<UiPopupManager>("UiPopupManager");
    TypeRegistry::Add<UiPopupMessage>("UiPopupMessage");
    TypeRegistry::Add<UiScreen>("UiScreen");
    TypeRegistry::Add<VfxPrewarm>("VfxPrewarm");
    // The sound types are the reverse case: qualified in C++, but registered without a prefix.
    // Adding one to the string for symmetry would change the name they are known by.
    TypeRegistry::Add<UiKit::UiSoundPlayer>("UiSoundPlayer");
    TypeRegistry::Add<UiKit::UiSoundSettings>("UiSoundSettings");
    TypeRegistry::Add<UiKit::UiSoundStorage>("UiSoundStorage");
    TypeRegistry::Add<UiKit::UiSoundTypes>("UiSoundTypes");
    // From here on each call registers a group that keeps its own list, so a type of such a group
    // belongs in that function and not above.
    RegisterBuilderTypes();
    RegisterFlowTypes();
    RegisterMenuKitTypes();
    RegisterPowerMeter3DTypes();
    RegisterRewardsTypes();
    RegisterScreensTypes();
}

}  // namespace Inkvale
