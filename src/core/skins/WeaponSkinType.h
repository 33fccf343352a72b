#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The looks of the weapons. Saves hold these values: never renumber, only append.
INKVALE_ENUM(WeaponSkinType, None = 0, BowDefault = 1, CrossbowDefault = 2, SwordfishDefault = 3, ShovelDefault = 4,
             PixelBowDefault = 5, BaguetteDefault = 6, KatanaDefault = 7, KunaiDefault = 8, MarshmallowDefault = 9,
             PikeDefault = 10, SpearDefault = 11, StickDefault = 12, SwordDefault = 13, AshebowDefault = 14,
             BananaDefault = 15, CupidbowDefault = 16, DaedricbowDefault = 17, PlungerbowDefault = 18, SaiDefault = 19,
             SportbowDefault = 20, TridentDefault = 21, DrillthrowerDefault = 22, ShovelthrowerDefault = 23,
             ForkthrowerDefault = 24, HotdogDefault = 25, OscarDefault = 26, PaperairplaneDefault = 27,
             ColaDefault = 28, IcicleDefault = 29, PetardDefault = 30, UmbrellaDefault = 31, BurningSpearDefault = 32,
             CandiesDefault = 33, FrostmourneDefault = 34, HarpunDefault = 35, RocketmodelDefault = 36,
             SnickersDefault = 37, SuperCrossbowDefault = 38, UranusDefault = 39, GravigunDefault = 40,
             ShotgunDefault = 41, SnipergunDefault = 42, PortalgunDefault = 43, HltoolDefault = 44,
             InjectorDefault = 45, PencilDefault = 46, FaurocketDefault = 47, GibsonguitarDefault = 48,
             ChainswordDefault = 49, CarrotgunDefault = 50, FerrowindDefault = 51, FirehydrantDefault = 52,
             GnomeDefault = 53, HalobladeDefault = 54, KarambitDefault = 55, RapierDefault = 56, RustynailDefault = 57,
             TVpultDefault = 58, WoodpeckerDefault = 59, WOWswordDefault = 60, ArmyknifeDefault = 61,
             CactusDefault = 62, KitchenknifeDefault = 63, LinkswordDefault = 64, SnakeDefault = 65,
             SpikybatDefault = 66, ZombiehandDefault = 67, ImposterknifeDefault = 68);

}  // namespace Inkvale
