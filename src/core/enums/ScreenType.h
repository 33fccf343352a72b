#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The keys by which screens are opened and their templates found.
INKVALE_ENUM(ScreenType, None = 0, MainMenu = 1, Ingame = 2, Result = 3, Settings = 5, Tutorial = 6,
             ShooterSkinScreen = 8, OkayScreen = 9, RateUsScreen = 10, Roulette = 11, ShopResult = 12, PauseScreen = 13,
             WeaponSkinScreen = 14, LoadingScreen = 15, RateUsFeedbackScreen = 16, SpinRoulette = 19, SpinReward = 20,
             ForceMeter = 21, BirdHunt = 22, BonusLevelPropose = 23, Mansion = 25, PremiumShopResult = 27,
             MansionMenu = 28, TutorialFinger = 29, Monopoly = 30, BoltreachPreview = 31, BoltreachMap = 32,
             SeasonEventScreen = 34, SeasonEventPreview = 35, PetSkinScreen = 36, LeaguePreview = 37, LeagueApply = 38,
             LeagueLeaderBoard = 39, LeagueChange = 40, MultipleReward = 41, SeasonEventInfo = 42, LeagueInfo = 43,
             OutfitsSkinScreen = 44, LeagueEnd = 45, NoInternet = 47, PetsChargeTutorial = 48, PetsPreviewScreen = 49);

}  // namespace Inkvale
