#include "uikit/screens/RegisterScreensTypes.h"

#include "engine/base/TypeRegistry.h"
#include "uikit/screens/MoneyWidget.h"
#include "uikit/screens/PowerMeter.h"
#include "uikit/screens/PowerMeterController.h"
#include "uikit/screens/RewardedVideoButtons.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale {

void RegisterScreensTypes() {
    using namespace UiKit;
    TypeRegistry::Add<CompositeRewardedVideoButton>("UiKit.CompositeRewardedVideoButton");
    TypeRegistry::Add<MoneyWidget>("UiKit.MoneyWidget");
    TypeRegistry::Add<PowerMeterCharacterController>("UiKit.PowerMeterCharacterController");
    TypeRegistry::Add<PowerMeterCharacterEffects>("UiKit.PowerMeterCharacterEffects");
    TypeRegistry::Add<PowerMeterController>("UiKit.PowerMeterController");
    TypeRegistry::Add<PowerMeterEffects>("UiKit.PowerMeterEffects");
    TypeRegistry::Add<PowerMeterRewardSlot>("UiKit.PowerMeterRewardSlot");
    TypeRegistry::Add<PowerMeterScreen>("UiKit.PowerMeterScreen");
    TypeRegistry::Add<TempAnimController>("TempAnimController");
    TypeRegistry::Add<RewardedVideoAdvertisingButton>("UiKit.RewardedVideoAdvertisingButton");
    TypeRegistry::Add<RewardedVideoButton>("UiKit.RewardedVideoButton");
    TypeRegistry::Add<UiPopupUnlock>("UiKit.UiPopupUnlock");
}

}  // namespace Inkvale
