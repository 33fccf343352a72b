/*
 * Swaps the running level for a proposal's scene and starts the controller that belongs to it. The
 * Enter helpers load the scene, report it to LevelProgressObserver, pass on the weapon type and
 * return the controller, on which the caller then starts the proposal with OnProposed as its end.
 * The two forms that take a reward pack do their work inside a FromLevelToLevel transition
 * instead, and end in the caller's callback or in the menu. The controllers belong to the proposal
 * service; the loader just borrows them.
 */
#include "gameflow/proposal/ProposalsLoader.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Journal.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/result/PremiumShopResultController.h"
#include "gameflow/proposal/result/ShopResultController.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"
#include "levels/LevelsManager.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

ProposalsLoader::ProposalsLoader(IProposalService* proposalService) : proposalService(proposalService) {}

void ProposalsLoader::ShopResultShow(GameMode mode, Callback<> onFinished) {
    onFinished();
    // EnterShop returns after the scene is loaded and the weapon type is set, so Propose starts
    // with both in place.
    EnterShop(mode, GameMode::ShopScene)->Propose(mode, {this, &ProposalsLoader::OnProposed});
}

void ProposalsLoader::PremiumShopShow(GameMode mode, Callback<> onFinished) {
    onFinished();
    EnterShop(mode, GameMode::PremiumShopScene)->Propose(mode, {this, &ProposalsLoader::OnProposed});
}

void ProposalsLoader::ShopResultInstantShow(GameMode mode) {
    EnterShop(mode, GameMode::ShopScene)->InstantPropose({this, &ProposalsLoader::OnProposed});
}

void ProposalsLoader::PremiumShopInstantShow(GameMode mode) {
    EnterShop(mode, GameMode::PremiumShopScene)->InstantPropose({this, &ProposalsLoader::OnProposed});
}

void ProposalsLoader::RouletteShow(GameMode mode, Callback<> onFinished) {
    onFinished();
    EnterLottery(mode)->Propose(mode, {this, &ProposalsLoader::OnProposed});
}

void ProposalsLoader::RouletteInstantShow(GameMode mode) {
    EnterLottery(mode)->InstantPropose({this, &ProposalsLoader::OnProposed});
}

void ProposalsLoader::ForceMeterShow(GameMode mode, Callback<> onFinished) {
    onFinished();
    EnterForceMeter(mode)->Propose(mode, {this, &ProposalsLoader::OnProposed});
}

void ProposalsLoader::ForcemeterInstantShow(GameMode mode) {
    EnterForceMeter(mode)->InstantPropose({this, &ProposalsLoader::OnProposed}, -1);
}

void ProposalsLoader::SpinRouletteRewardDataShow(GameMode mode, SpinRouletteSettings* pack, Callback<> callback) {
    // The lambda runs later, from the transition, so it captures a Ref to the pack and not the
    // bare parameter.
    const Ref<SpinRouletteSettings> wheel = pack;
    FromLevelToLevel::PlayTransition(
        {this, [this, mode, wheel, callback] {
             Ui::UiScreenManager::Instance()->HideAll(true);
             LoadScene(mode, GameMode::PremiumRouletteScene);
             // The weapon type is asked for here, after the load, and not when the method was
             // called. The wheel needs it before InstantPropose starts.
             wheel->SetupWeaponType(GameServices::Instance()->LevelEnvironment()->Context()->weaponType);
             // OnProposed is not handed over, so this path does not complete a level through it:
             // the last argument decides what follows, and a null callback becomes
             // ReturnToMenuScene.
             proposalService->SpinRouletteController()->InstantPropose(
                 nullptr, wheel, -1, callback ? callback : Callback<>{this, &ProposalsLoader::ReturnToMenuScene});
         }});
}

void ProposalsLoader::ForcemeterRewardDataShow(GameMode mode, SequenceRewardPackSettings* pack, Callback<> callback) {
    const Ref<SequenceRewardPackSettings> dealt = pack;
    // The pack's hits are named under the reward that brought them, which the transition outlives.
    FromLevelToLevel::PlayTransition(
        {this, [this, mode, dealt, callback, outer = std::string(Journal::Claim::Current())] {
             // Puts the claim back for the rest of this lambda. Current() was read when the method
             // was called and copied into a string, as a view might not last until now. With an
             // outer claim "gift:3", a visit of kind "meter" that has no show number is then named
             // "gift:3>meter". It has to be a named local: a temporary would end before
             // InstantPropose.
             const Journal::Claim claim(outer);
             Ui::UiScreenManager::Instance()->HideAll(true);
             LoadScene(mode, GameMode::PremiumForcemeterScene);
             ForceMeterController* forceMeter = proposalService->ForceMeterController();
             forceMeter->Settings()->SetupWeaponType(
                 GameServices::Instance()->LevelEnvironment()->Context()->weaponType);
             forceMeter->InstantPropose(nullptr, dealt, -1,
                                        callback ? callback : Callback<>{this, &ProposalsLoader::ReturnToMenuScene});
         }});
}

void ProposalsLoader::LoadScene(GameMode mode, GameMode sceneMode) {
    // UnloadLevel is not told which level to drop, so it has to come before the new scene is
    // loaded.
    LevelsManager::Instance()->UnloadLevel();
    LevelsManager::Instance()->LoadScene(mode, sceneMode);
}

void ProposalsLoader::OnProposed() {
    LevelsManager::Instance()->CompleteLevel(LevelResult::ProposalEnd);
}

void ProposalsLoader::ReturnToMenuScene() {
    FromLevelToLevel::PlayTransition(
        {this, [this] {
             Ui::UiScreenManager::Instance()->HideAll();
             // The mode is looked up when the transition runs this, so it is the one last played
             // at that moment.
             LoadScene(GameServices::Instance()->PlayerStatisticService()->PlayerData()->LastPlayedMode(),
                       GameMode::MenuScene);
             // Comes after HideAll, which would otherwise hide the menu again, and after the load,
             // so that the menu opens over its own scene.
             Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::MainMenu);
         }});
}

void ProposalsLoader::LogAbsent(std::string_view feature) {
    CustomDebug::LogWarningFormat("The {0} is not available", feature);
}

// `sceneMode` picks the scene, the event and the controller together, so the three cannot
// disagree. A value other than PremiumShopScene gets the ordinary shop's event and controller.
ProposalResultController* ProposalsLoader::EnterShop(GameMode mode, GameMode sceneMode) {
    LoadScene(mode, sceneMode);
    ProposalResultController* shop = nullptr;
    if (sceneMode == GameMode::PremiumShopScene) {
        LevelProgressObserver::TriggerPremiumShopShown();
        shop = proposalService->PremiumShopResultController();
    } else {
        LevelProgressObserver::TriggerShopShown();
        shop = proposalService->ShopResultController();
    }
    shop->SetupAvailableWeaponType(GameServices::Instance()->LevelEnvironment()->Context()->weaponType);
    return shop;
}

ProposalResultController* ProposalsLoader::EnterLottery(GameMode mode) {
    LoadScene(mode, GameMode::RouletteScene);
    LevelProgressObserver::TriggerRouletteShown();
    // Held by its base class, so callers propose the lottery the same way as the shops.
    ProposalResultController* lottery = proposalService->RouletteRewardController();
    lottery->SetupAvailableWeaponType(GameServices::Instance()->LevelEnvironment()->Context()->weaponType);
    return lottery;
}

// Returns the concrete controller, not the ProposalResultController of the other two, since its
// InstantPropose takes an index as well. The weapon type goes in through the controller's settings
// here.
ForceMeterController* ProposalsLoader::EnterForceMeter(GameMode mode) {
    LoadScene(mode, GameMode::ForcemeterScene);
    LevelProgressObserver::TriggerForcemeterShown();
    ForceMeterController* forceMeter = proposalService->ForceMeterController();
    forceMeter->Settings()->SetupWeaponType(GameServices::Instance()->LevelEnvironment()->Context()->weaponType);
    return forceMeter;
}

}  // namespace Inkvale
