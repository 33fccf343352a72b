/*
 * Prepares the menu before its screens are used. It registers the menu's classes by name, pulls in
 * the announcer and spin roulette registrations, and then adds steps to the main menu's propose
 * queue: the rate-us gift and the rewards not yet seen by the player.
 */
#include "ui/menu/RegisterMenuTypes.h"

#include "core/keys/EffectKeys.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"
#include "presentation/screens/dialogs/DialogPopupSettings.h"
#include "ui/menu/announcer/RegisterAnnouncerTypes.h"
#include "ui/menu/dialogs/UiNoInternetScreen.h"
#include "ui/menu/main/MainMenuProposeSteps.h"
#include "ui/menu/main/ModeButton.h"
#include "ui/menu/main/UiMainMenuScreen.h"
#include "ui/menu/main/UiModeProgress.h"
#include "ui/menu/main/UnseenRewardsPropose.h"
#include "ui/menu/rateus/RateUsFeedbackPopupScreen.h"
#include "ui/menu/rateus/RateUsGiftPropose.h"
#include "ui/menu/settings/SettingsScreen.h"
#include "ui/menu/settings/UiLanguageSwitcher.h"
#include "ui/menu/skins/PetSkinCard.h"
#include "ui/menu/skins/ShooterSkinCard.h"
#include "ui/menu/skins/SingleTabSkinScreens.h"
#include "ui/menu/skins/UiOutfitsSkinScreen.h"
#include "ui/menu/skins/WeaponSkinCard.h"
#include "ui/spinroulette/RegisterSpinRouletteUiTypes.h"

namespace Inkvale {

void RegisterMenuTypes() {
    RegisterAnnouncerTypes();
    RegisterSpinRouletteUiTypes();
    // Each string repeats the class name exactly. Renaming a class means that whatever refers to
    // it by the registered name must change with it.
    TypeRegistry::Add<DialogPopupSettings>("DialogPopupSettings");
    TypeRegistry::Add<ModeButton>("ModeButton");
    TypeRegistry::Add<PetSkinCard>("PetSkinCard");
    TypeRegistry::Add<RateUsFeedbackPopupScreen>("RateUsFeedbackPopupScreen");
    TypeRegistry::Add<SettingsScreen>("SettingsScreen");
    TypeRegistry::Add<ShooterSkinCard>("ShooterSkinCard");
    TypeRegistry::Add<UiLanguageSwitcher>("UiLanguageSwitcher");
    TypeRegistry::Add<UiMainMenuScreen>("UiMainMenuScreen");
    TypeRegistry::Add<UiModeProgress>("UiModeProgress");
    TypeRegistry::Add<UiNoInternetScreen>("UiNoInternetScreen");
    TypeRegistry::Add<UiOutfitsSkinScreen>("UiOutfitsSkinScreen");
    TypeRegistry::Add<UiPetSkinScreen>("UiPetSkinScreen");
    TypeRegistry::Add<UiShooterSkinScreen>("UiShooterSkinScreen");
    TypeRegistry::Add<UiWeaponSkinScreen>("UiWeaponSkinScreen");
    TypeRegistry::Add<WeaponSkinCard>("WeaponSkinCard");
    // Only a factory is stored here, and each call makes a new step. The menu it is given goes
    // unused, as this step is built without it.
    MainMenuProposeSteps::Add("rateus_gift", [](UiMainMenuScreen*) { return Make<RateUsGiftPropose>(); });
    // What a start granted for the wheel and the force meter opens the menu's queue, before any widget presses itself.
    UnseenRewardsPropose::Register("spinroulette_unseen", SpinRouletteController::UnseenSpinRewards(),
                                   EffectKeys::FxGUICharacterOpenShine, MainMenuProposeSteps::Place::BeforeWidgets);
    // Same effect and same place as the wheel's entry, but with a key and a source of rewards of
    // its own, so the two are told apart by key. Both sources are fetched during this call, so the
    // controllers' static accessors must already be usable when registration runs.
    UnseenRewardsPropose::Register("forcemeter_unseen", ForceMeterController::HitRewards().Unseen(),
                                   EffectKeys::FxGUICharacterOpenShine, MainMenuProposeSteps::Place::BeforeWidgets);
}

}  // namespace Inkvale
