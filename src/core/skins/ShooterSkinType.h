#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The outfits. Saves hold these values: never renumber, only append.
INKVALE_ENUM(ShooterSkinType, None = 0, Reddish = 1, Archer = 2, Batman = 3, Overlord = 4, Charlie = 5, Harry = 6,
             Lara = 7, Shark = 8, Vlad = 9, Boltreach = 10, Templar = 11, Fernando = 12, Anonymous = 13, CyberStar = 14,
             IronStark = 15, MrShoot = 17, SpaceLord = 18, T666 = 19, Clown = 20, RadioMan = 22, BadGirl = 23,
             FastGirl = 24, Flash = 25, Heisenberg = 26, Mummy = 27, Stiv = 28, Freeman = 29, James = 30, Punisher = 31,
             PumpkinDemon = 32, Y = 35, Greenguy = 36, Scarecrow = 37, JackHammer = 38, Phoenix = 39, Ninja = 40,
             CosmoMarine = 41, Rapper = 42, Thor = 43, Ghost = 44, Eddy = 45, Bony = 46, Riko = 47, Tiker = 48,
             Nori = 49, Spyzie = 50, Roco = 51, Matary = 52, Spidy = 53, Niery = 54, DoctorWeird = 55, StarWarrior = 56,
             SeaKing = 57, Cowboy = 58, Robocop = 59, Viking = 60, Catwoman = 61, Witcher = 62, Rambo = 63,
             Wonderwoman = 64, Joker = 65, PlagueDoctor = 66, Gangster = 67, Thanos = 68, Vader = 69, Grinch = 70,
             Claus = 71, Imposter = 72, BobaFett = 73, Wendy = 74);

}  // namespace Inkvale
