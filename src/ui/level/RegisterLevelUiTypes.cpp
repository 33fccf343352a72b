/*
 * Fills the type registry with the widgets and screens used around a level: the in-level screen,
 * the result screens, the shop results and the reward screens. Each entry pairs a class with a
 * string equal to its class name, so renaming a class here means deciding what happens to whatever
 * refers to it by that string. The multiple-reward types register themselves through their own
 * function.
 */
#include "ui/level/RegisterLevelUiTypes.h"

#include "engine/base/TypeRegistry.h"
#include "presentation/widgets/MonopolyCurrencyAnnouncer.h"
#include "ui/level/ingame/IngameScreen.h"
#include "ui/level/ingame/PathProgressBar.h"
#include "ui/level/ingame/StageUi.h"
#include "ui/level/ingame/StagesUiHandler.h"
#include "ui/level/result/ResultScreen.h"
#include "ui/level/result/ShooterPortrait.h"
#include "ui/level/rewards/PremiumShopResultScreen.h"
#include "ui/level/rewards/ShopResultElement.h"
#include "ui/level/rewards/ShopResultScreen.h"
#include "ui/level/rewards/UiBonusLevelProposeScreen.h"
#include "ui/level/rewards/UiRewardReceiveScreen.h"
#include "ui/level/rewards/multiple/RegisterMultipleRewardTypes.h"

namespace Inkvale {

void RegisterLevelUiTypes() {
    // A new type of that group belongs in this function, not in the list below.
    RegisterMultipleRewardTypes();
    TypeRegistry::Add<IngameScreen>("IngameScreen");
    TypeRegistry::Add<MonopolyCurrencyAnnouncer>("MonopolyCurrencyAnnouncer");
    TypeRegistry::Add<PathProgressBar>("PathProgressBar");
    TypeRegistry::Add<PremiumShopResultScreen>("PremiumShopResultScreen");
    TypeRegistry::Add<ResultScreen>("ResultScreen");
    TypeRegistry::Add<ShooterPortrait>("ShooterPortrait");
    TypeRegistry::Add<ShopResultElement>("ShopResultElement");
    TypeRegistry::Add<ShopResultScreen>("ShopResultScreen");
    TypeRegistry::Add<StagesUiHandler>("StagesUiHandler");
    TypeRegistry::Add<StageUi>("StageUi");
    TypeRegistry::Add<UiBonusLevelProposeScreen>("UiBonusLevelProposeScreen");
    TypeRegistry::Add<UiRewardReceiveScreen>("UiRewardReceiveScreen");
}

}  // namespace Inkvale
