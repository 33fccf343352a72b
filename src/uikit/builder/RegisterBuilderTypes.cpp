/*
 * Enters the builder's component, data and behaviour types in the TypeRegistry, each under a
 * string name. It is one flat function with no state and no conditions, so a single call adds the
 * whole set. The includes are here only to make the types known as template arguments.
 */
#include "uikit/builder/RegisterBuilderTypes.h"

#include "engine/base/TypeRegistry.h"
#include "uikit/builder/camera/BuilderCamera.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/decor/BuilderDecor.h"
#include "uikit/builder/decor/BuilderDecorations.h"
#include "uikit/builder/props/BuilderCharacterAnimations.h"
#include "uikit/builder/props/Cannon.h"
#include "uikit/builder/props/CannonAnimation.h"
#include "uikit/builder/props/HotAirBalloon.h"
#include "uikit/builder/props/JudgeAnimationEventSilencer.h"
#include "uikit/builder/props/LightBulbsController.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/scene/BuilderTrophies.h"
#include "uikit/builder/screen/BuilderScreen.h"
#include "uikit/builder/service/BuilderService.h"
#include "uikit/builder/vfx/BuilderCloudsOfWarVfx.h"
#include "uikit/builder/vfx/BuilderVfxData.h"
#include "uikit/builder/vfx/BuilderVfxFacing.h"
#include "uikit/builder/vfx/ItemGroupVfx.h"

namespace Inkvale::UiKit {

// A new builder type needs its own line here and the include that declares it. The string is
// independent of the C++ name: renaming a class does not change the name it is registered under,
// and changing the string does not touch the class.
void RegisterBuilderTypes() {
    TypeRegistry::Add<BuilderData>("BuilderData");
    TypeRegistry::Add<BuilderService>("BuilderService");
    TypeRegistry::Add<BuilderController>("BuilderController");
    TypeRegistry::Add<LocationController>("LocationController");
    TypeRegistry::Add<LocationLockVisual>("LocationLockVisual");
    TypeRegistry::Add<ItemGroup>("ItemGroup");
    TypeRegistry::Add<ItemGroupZeroBuilding>("ItemGroupZeroBuilding");
    TypeRegistry::Add<BuilderFreeLookTarget>("BuilderFreeLookTarget");
    TypeRegistry::Add<BuilderScrollZone>("BuilderScrollZone");
    TypeRegistry::Add<BuilderCameraController>("BuilderCameraController");
    TypeRegistry::Add<BuilderCameraScrollController>("BuilderCameraScrollController");
    TypeRegistry::Add<BuilderFreeLookCameraController>("BuilderFreeLookCameraController");
    TypeRegistry::Add<BuilderFreeLookTutorial>("BuilderFreeLookTutorial");
    TypeRegistry::Add<CameraShakesContainer>("CameraShakesContainer");
    TypeRegistry::Add<DecorItem>("DecorItem");
    TypeRegistry::Add<DecorObject>("DecorObject");
    TypeRegistry::Add<DecorCell>("DecorCell");
    TypeRegistry::Add<BuilderDecorations>("BuilderDecorations");
    TypeRegistry::Add<TrophyRoots>("TrophyRoots");
    TypeRegistry::Add<TrophyAnimator>("TrophyAnimator");
    TypeRegistry::Add<TrophyAnimatorAppearanceStateBehaviour>("TrophyAnimatorAppearanceStateBehaviour");
    // The one entry whose string differs from its class name, by the dot after "Builder". Code
    // that looks this type up by name has to use the dotted form.
    TypeRegistry::Add<BuilderScreenAnimations>("Builder.ScreenAnimations");
    TypeRegistry::Add<NewTrophyUnlockPanel>("NewTrophyUnlockPanel");
    TypeRegistry::Add<BuilderScreen>("BuilderScreen");
    TypeRegistry::Add<BuilderScreenTouchZone>("BuilderScreenTouchZone");
    TypeRegistry::Add<BuilderUnlockPanel>("BuilderUnlockPanel");
    TypeRegistry::Add<BuilderVariantCell>("BuilderVariantCell");
    TypeRegistry::Add<BuilderButton>("BuilderButton");
    TypeRegistry::Add<BuilderVfxData>("BuilderVfxData");
    TypeRegistry::Add<ItemGroupVfx>("ItemGroupVfx");
    TypeRegistry::Add<BuilderCloudsOfWarVfx>("BuilderCloudsOfWarVfx");
    TypeRegistry::Add<BuilderVfxFacing>("BuilderVfxFacing");
    TypeRegistry::Add<BuilderCharacterAnimations>("BuilderCharacterAnimations");
    TypeRegistry::Add<Cannon>("Cannon");
    TypeRegistry::Add<CannonAnimation>("CannonAnimation");
    TypeRegistry::Add<HotAirBalloon>("HotAirBalloon");
    TypeRegistry::Add<LightBulbsController>("LightBulbsController");
    TypeRegistry::Add<JudgeAnimationEventSilencer>("JudgeAnimationEventSilencer");
}

}  // namespace Inkvale::UiKit
