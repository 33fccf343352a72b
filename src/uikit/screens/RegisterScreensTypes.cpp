/*
 * Puts the behaviours of this folder's screens into the engine's type registry, pairing each C++
 * class with a text name. One function makes the calls in sequence and keeps no state of its own.
 * The classes come from the screen headers included here, so a new behaviour needs both its header
 * and a line in the list.
 */
#include "uikit/screens/RegisterScreensTypes.h"

#include "engine/base/TypeRegistry.h"
#include "uikit/screens/ChestAnimator.h"
#include "uikit/screens/ChestRoom.h"
#include "uikit/screens/GalleryItem.h"
#include "uikit/screens/GalleryScreen.h"
#include "uikit/screens/MoneyWidget.h"
#include "uikit/screens/PowerMeter.h"
#include "uikit/screens/PowerMeterController.h"
#include "uikit/screens/ResultUnlock.h"
#include "uikit/screens/RewardedVideoButtons.h"
#include "uikit/screens/Roulette.h"
#include "uikit/screens/SingleChest.h"
#include "uikit/screens/ThreeItemShop.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale {

void RegisterScreensTypes() {
    using namespace UiKit;
    // The names are literals and are not derived from the class, so renaming a class in C++ leaves
    // its registered name as it was.
    TypeRegistry::Add<ChestAnimator>("UiKit.ChestAnimator");
    TypeRegistry::Add<ChestItem>("UiKit.ChestItem");
    // This name is registered bare, without the prefix its neighbours carry.
    TypeRegistry::Add<ChestStateBehaviour>("ChestStateBehaviour");
    TypeRegistry::Add<KeysPanel>("UiKit.KeysPanel");
    TypeRegistry::Add<UiScreenChestRoom>("UiKit.UiScreenChestRoom");
    TypeRegistry::Add<CompositeRewardedVideoButton>("UiKit.CompositeRewardedVideoButton");
    TypeRegistry::Add<GalleryItem>("UiKit.GalleryItem");
    TypeRegistry::Add<GalleryScreenBase>("UiKit.GalleryScreenBase");
    TypeRegistry::Add<HorizontalScroll>("UiKit.HorizontalScroll");
    TypeRegistry::Add<MoneyWidget>("UiKit.MoneyWidget");
    TypeRegistry::Add<PaginationDots>("UiKit.PaginationDots");
    TypeRegistry::Add<Rotator>("UiKit.Rotator");
    // The power meter's Behaviour subclasses are listed, while plain structs such as
    // PowerMeterAnimations, which a behaviour holds by value, are not.
    TypeRegistry::Add<PowerMeterCharacterController>("UiKit.PowerMeterCharacterController");
    TypeRegistry::Add<PowerMeterCharacterEffects>("UiKit.PowerMeterCharacterEffects");
    TypeRegistry::Add<PowerMeterController>("UiKit.PowerMeterController");
    TypeRegistry::Add<PowerMeterEffects>("UiKit.PowerMeterEffects");
    TypeRegistry::Add<PowerMeterRewardSlot>("UiKit.PowerMeterRewardSlot");
    TypeRegistry::Add<PowerMeterScreen>("UiKit.PowerMeterScreen");
    TypeRegistry::Add<ThreeItemShopRewardSlot>("UiKit.ThreeItemShopRewardSlot");
    TypeRegistry::Add<ThreeItemShopScreenBase>("UiKit.ThreeItemShopScreenBase");
    TypeRegistry::Add<ThreeItemShopView>("UiKit.ThreeItemShopView");
    TypeRegistry::Add<UiScreenSingleChest>("UiKit.UiScreenSingleChest");
    // The class is declared in the global namespace, outside UiKit, and its registered name has no
    // prefix to match.
    TypeRegistry::Add<TempAnimController>("TempAnimController");
    TypeRegistry::Add<RewardedVideoAdvertisingButton>("UiKit.RewardedVideoAdvertisingButton");
    TypeRegistry::Add<RewardedVideoButton>("UiKit.RewardedVideoButton");
    TypeRegistry::Add<UiPopupUnlock>("UiKit.UiPopupUnlock");
    TypeRegistry::Add<RouletteData>("UiKit.RouletteData");
    TypeRegistry::Add<CoinsFlightController>("UiKit.CoinsFlightController");
    TypeRegistry::Add<UiScreenResultUnlock>("UiKit.UiScreenResultUnlock");
    TypeRegistry::Add<RouletteElement>("UiKit.RouletteElement");
    TypeRegistry::Add<RouletteScreen>("UiKit.RouletteScreen");
}

}  // namespace Inkvale
