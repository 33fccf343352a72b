#pragma once

#include <span>
#include <string>
#include <string_view>

/// Picks among the variants of a sound. No group gives the same key twice in a row, unless it has only one.
namespace Inkvale::SoundGroupKeys {

std::string RandomHitKey();
std::string RandomCharacterEmotionKey();
std::string RandomBossEmotionKey();
std::string RandomLimbChopOffKey();
std::string RandomWoodBreakKey();
std::string RandomRicochetKey();
std::string RandomBodyFallDownKey();
std::string RandomBoxFallDownKeys();
std::string RandomBigSphereFallDownKeys();
std::string RandomSmallSphereFallDownKeys();
std::string RandomLevelMusicKey();
std::string RandomBossLevelMusicKey();
std::string RandomBonusLevelMusicKey();
std::string RandomMinigunShotKey();
std::string RandomScaryEnemiesKey();
std::string RandomCoinClaimKey();
std::string RandomShooterHappyKey();

/// The laughs in turn, for a stage of zero or more.
std::string GetBossLaughterKey(int stage);
/// Any of the keys but the last one chosen, which it then replaces.
std::string RandomKey(std::span<const std::string_view> keys, std::string& lastRandomedKey);

}  // namespace Inkvale::SoundGroupKeys
